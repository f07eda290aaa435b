/*
 * Stores the record text as line entries, each a pointer, size and capacity into large blocks that
 * are only appended to and are freed with the list. CutAtLineFeeds and Append fill the list, Set
 * rewrites a line in its own room or moves it to new room, Compact drops LF markers and trims the
 * rest in place, and Join rebuilds one text. Because no block is freed or moved while the list
 * lives, a view of any line stays readable across Set and Append.
 */
#include "edit/record_lines.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "record/record_kind.h"

namespace kelo {
namespace {

// Lines are laid out in blocks of at least this size.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;

// Extra room given to a line that outgrows its place, so that a line that
// grows by a few characters in every edit moves only once.
constexpr std::size_t kGrowthRoom = 16;

}  // namespace

RecordLineList::RecordLineList(std::initializer_list<std::string_view> lines) {
    entries_.reserve(lines.size());
    for (const std::string_view line : lines) Append(line);
}

RecordLineList::RecordLineList(const RecordLineList& other) {
    entries_.reserve(other.size());
    // The copy lays every line into new blocks of its own and keeps no pointer into `other`.
    for (const std::string_view line : other) Append(line);
}

// Nulling the source's free_ keeps it from writing later lines into a block it no longer owns.
RecordLineList::RecordLineList(RecordLineList&& other) noexcept
    : entries_(std::exchange(other.entries_, {})),
      blocks_(std::exchange(other.blocks_, {})),
      free_(std::exchange(other.free_, nullptr)),
      freeSize_(std::exchange(other.freeSize_, 0)) {}

RecordLineList& RecordLineList::operator=(RecordLineList&& other) noexcept {
    if (this != &other) {
        entries_ = std::exchange(other.entries_, {});
        blocks_ = std::exchange(other.blocks_, {});
        free_ = std::exchange(other.free_, nullptr);
        freeSize_ = std::exchange(other.freeSize_, 0);
    }
    return *this;
}

RecordLineList& RecordLineList::operator=(const RecordLineList& other) {
    // Building a temporary copy first and moving it in leaves the old content untouched if the
    // copy throws.
    if (this != &other) *this = RecordLineList(other);
    return *this;
}

RecordLineList RecordLineList::CutAtLineFeeds(std::string_view text) {
    RecordLineList lines;
    // One block for the whole text, the LFs left out.
    char* room = text.empty() ? nullptr : lines.Allocate(text.size());
    std::size_t start = 0;
    while (true) {
        auto end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        const std::size_t size = end - start;
        if (size != 0) std::memcpy(room, text.data() + start, size);
        // For the empty text the room is null and the single entry has size 0.
        lines.entries_.push_back({room, size, size});
        room += size;
        if (end == text.size()) return lines;
        start = end + 1;
    }
}

char* RecordLineList::Allocate(std::size_t size) {
    if (size > freeSize_) {
        // Whatever was left in the current block is abandoned, not reused; a request over 1 MiB
        // gets a block of exactly its size.
        const std::size_t blockSize = std::max(size, kBlockSize);
        blocks_.push_back(std::make_unique_for_overwrite<char[]>(blockSize));
        free_ = blocks_.back().get();
        freeSize_ = blockSize;
    }
    char* const room = free_;
    free_ += size;
    freeSize_ -= size;
    return room;
}

void RecordLineList::Set(std::size_t index, std::string_view text) {
    Entry& entry = entries_[index];
    if (text.size() <= entry.capacity) {
        // The text may be a view of this very line: move, don't copy.
        if (!text.empty()) std::memmove(entry.data, text.data(), text.size());
        entry.size = text.size();
        return;
    }
    // The old place stays allocated, so the text may still lie there.
    char* const room = Allocate(text.size() + kGrowthRoom);
    std::memcpy(room, text.data(), text.size());
    entry = {room, text.size(), text.size() + kGrowthRoom};
}

void RecordLineList::Append(std::string_view text) {
    // An empty line takes no room and holds a null pointer with size 0.
    char* const room = text.empty() ? nullptr : Allocate(text.size());
    if (!text.empty()) std::memcpy(room, text.data(), text.size());
    entries_.push_back({room, text.size(), text.size()});
}

void RecordLineList::Compact() {
    std::size_t kept = 0;
    for (const Entry& entry : entries_) {
        const std::string_view line(entry.data, entry.size);
        if (line == "\n") continue;
        const std::string_view trimmed = TrimBlanks(line);
        // kept never passes the entry being read, so writing entries_[kept] never overwrites an
        // entry not yet read.
        Entry& target = entries_[kept++];
        if (trimmed.empty()) {
            target = {entry.data, 0, entry.capacity};
        } else {
            const auto skipped = static_cast<std::size_t>(trimmed.data() - entry.data);
            // The start moves past the leading blanks and the capacity shrinks by as much, so a
            // later Set within capacity stays inside the line's own room.
            target = {entry.data + skipped, trimmed.size(), entry.capacity - skipped};
        }
    }
    entries_.resize(kept);
}

std::string RecordLineList::Join(std::string_view separator) const {
    std::size_t size = 0;
    // One separator per line is counted, one more than the join uses; an empty list yields an
    // empty string.
    for (const Entry& entry : entries_) size += entry.size + separator.size();
    std::string joined;
    joined.reserve(size);
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (i != 0) joined.append(separator);
        joined.append(entries_[i].data, entries_[i].size);
    }
    return joined;
}

bool operator==(const RecordLineList& a, const RecordLineList& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end());
}

std::ostream& operator<<(std::ostream& out, const RecordLineList& lines) {
    out << '{';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Lines a and b print as {"a", "b"}.
        out << (i == 0 ? "\"" : ", \"") << lines[i] << '"';
    }
    return out << '}';
}

void CompactRecordLines(RecordLineList& lines) {
    lines.Compact();
}

bool IsLineOutsideParts(std::string_view line, bool& insidePart) {
    // Part and PartEnd lines are never reported themselves; the flag carries the state between
    // calls, so the lines must be passed in order with one flag.
    if (HasRecordKind(line, RecordKind::Part)) {
        insidePart = true;
        return false;
    }
    if (HasRecordKind(line, RecordKind::PartEnd)) {
        insidePart = false;
        return false;
    }
    return !insidePart && HasRecordKind(line, RecordKind::Line);
}

}  // namespace kelo
