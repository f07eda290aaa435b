#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "record/failure.h"
#include "record/text.h"

namespace kelo {

// The record text cut into lines, indexed from 0; each text edit rewrites it
// in place. An entry that is exactly one LF marks a line that the closing
// compaction removes.
//
// The lines lie in large blocks of their own rather than one allocation per
// line: a line rewritten no longer than it was is written where it lies, a
// longer one moves to fresh room. So a text of a million short lines, or of
// one very wide line, costs about its own size once.
class RecordLineList {
  public:
    RecordLineList() = default;
    RecordLineList(std::initializer_list<std::string_view> lines);
    // A moved-from list is empty, with no free room left that now belongs to
    // the list it moved to.
    RecordLineList(RecordLineList&& other) noexcept;
    RecordLineList& operator=(RecordLineList&& other) noexcept;
    RecordLineList(const RecordLineList& other);
    RecordLineList& operator=(const RecordLineList& other);
    ~RecordLineList() = default;

    // The text cut at every LF (the LF dropped). A text that ends with LF
    // yields a last line that is empty; the empty text yields one empty line.
    [[nodiscard]] static RecordLineList CutAtLineFeeds(std::string_view text);

    [[nodiscard]] std::size_t size() const { return entries_.size(); }
    [[nodiscard]] bool empty() const { return entries_.empty(); }
    [[nodiscard]] std::string_view operator[](std::size_t index) const {
        const Entry& entry = entries_[index];
        return {entry.data, entry.size};
    }

    // Line `index` becomes `text` (which may be a view of any line).
    void Set(std::size_t index, std::string_view text);
    void Append(std::string_view text);

    // Removes every entry that is exactly one LF, keeps the order of the
    // others and trims each remaining entry of blanks; empty entries stay.
    void Compact();

    // The lines joined with `separator` between neighbours.
    [[nodiscard]] std::string Join(std::string_view separator) const;

    class Iterator {
      public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = std::string_view;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = std::string_view;

        Iterator() = default;
        Iterator(const RecordLineList* list, std::size_t index) : list_(list), index_(index) {}
        std::string_view operator*() const { return (*list_)[index_]; }
        Iterator& operator++() {
            ++index_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++index_;
            return before;
        }
        bool operator==(const Iterator& other) const { return index_ == other.index_; }

      private:
        const RecordLineList* list_ = nullptr;
        std::size_t index_ = 0;
    };
    [[nodiscard]] Iterator begin() const { return {this, 0}; }
    [[nodiscard]] Iterator end() const { return {this, size()}; }

    friend bool operator==(const RecordLineList& a, const RecordLineList& b);

  private:
    struct Entry {
        char* data;
        std::size_t size;
        std::size_t capacity;
    };
    // Room for `size` bytes that stays where it is for the list's life.
    char* Allocate(std::size_t size);

    std::vector<Entry> entries_;
    std::vector<std::unique_ptr<char[]>> blocks_;
    char* free_ = nullptr;
    std::size_t freeSize_ = 0;
};

// Test output: the lines, quoted.
std::ostream& operator<<(std::ostream& out, const RecordLineList& lines);

// What a text edit reports: its failure message, or nothing when it ran to
// the end.
using EditFailure = std::optional<std::string_view>;

// Removes every entry that is exactly one LF, keeps the order of the others
// and trims each remaining entry of blanks; empty entries stay.
void CompactRecordLines(RecordLineList& lines);

// Runs `body` and turns a StepFailure thrown by it into `message`. The edits
// wrap their loop over the records in it: a failure stops at the current
// record and the edit returns normally.
template <typename Body>
[[nodiscard]] EditFailure TrapStepFailure(std::string_view message, Body&& body) {
    try {
        body();
    } catch (const StepFailure&) {
        return message;
    }
    return std::nullopt;
}

// Trims line `index` of blanks, then replaces it with what `rewrite` writes
// into its buffer (cleared first) from the trimmed line. When the rewrite
// throws, the line keeps its trimming and nothing else.
template <typename Rewrite>
void RewriteTrimmed(RecordLineList& lines, std::size_t index, std::string& buffer,
                    Rewrite&& rewrite) {
    const std::string_view trimmed = TrimBlanks(lines[index]);
    buffer.clear();
    try {
        rewrite(trimmed, buffer);
    } catch (...) {
        lines.Set(index, trimmed);
        throw;
    }
    lines.Set(index, buffer);
}

// Part-block tracking: a Part line sets `insidePart`, a PartEnd line clears
// it. True for a Line record met while outside every part block.
[[nodiscard]] bool IsLineOutsideParts(std::string_view line, bool& insidePart);

// The loop of the line end-point edit and the line kind conversion: every
// Line record outside part blocks rewritten by `rewrite` from the trimmed
// line, the edit's values and a field list kept for the whole run (see
// RewriteTrimmed), a failure stopping at its record as `message` (see
// TrapStepFailure).
template <typename Values, typename Fields>
[[nodiscard]] EditFailure RewriteLinesOutsideParts(RecordLineList& lines, std::string_view message,
                                                   const Values& values,
                                                   void (*rewrite)(std::string_view, const Values&,
                                                                   Fields&, std::string&)) {
    bool insidePart = false;
    return TrapStepFailure(message, [&] {
        Fields fields;
        std::string buffer;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (!IsLineOutsideParts(lines[i], insidePart)) continue;
            RewriteTrimmed(lines, i, buffer, [&](std::string_view trimmed, std::string& out) {
                rewrite(trimmed, values, fields, out);
            });
        }
    });
}

}  // namespace kelo
