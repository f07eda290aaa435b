# Reads one run's merged logs (kelo's clipboard trace and the stand-in's
# timeline, sorted by time) and prints, in milliseconds: the first request of
# another client after kelo's write, the Windows clipboard's last update after
# the last such request, and the stand-in's activation after the update.
$2 == "kelo" && $3 == "hand-over:" && $4 == "waiting" { write = $1; last = 0; update = 0 }
$2 == "kelo" && $3 == "hand-over:" && $4 != "waiting" { done = 1 }
$2 == "kelo" && $3 == "request" && write && !done { if (!first) first = $1; last = $1 }
$2 == "update" && last && !active { update = $1 }
$2 == "active" && update && !active { active = $1 }
END {
  if (!write || !first || !update || !active) { print "incomplete"; exit }
  printf "request %.1f ms after the write, Windows clipboard filled %.1f ms after the last, activation %.1f ms after that\n",
    (first - write) / 1000, (update - last) / 1000, (active - update) / 1000
}
