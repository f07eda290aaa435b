#include "record/fields.h"

#include "record/failure.h"
#include "record/text.h"
#include "record/utf8.h"

namespace kelo {
namespace {

std::string Padded(std::string_view field) {
    const std::size_t count = CharacterCount(field);
    std::string padded(PaddingWidth(count) - count, kBlank);
    padded.append(field);
    return padded;
}

// Calls `add` for each blank-separated field of `text`: runs of blanks
// separate, blanks at the ends vanish, an empty text gives one empty field.
template <typename Add>
void ForEachField(std::string_view text, Add&& add) {
    // One pass over the characters: the fields are short, so a plain loop
    // beats searching for each blank.
    std::size_t end = text.size();
    while (end > 0 && text[end - 1] == kBlank) --end;
    std::size_t i = 0;
    while (i < end && text[i] == kBlank) ++i;
    while (true) {
        std::size_t j = i;
        while (j < end && text[j] != kBlank) ++j;
        add(text.substr(i, j - i));
        if (j == end) return;
        i = j;
        while (text[i] == kBlank) ++i;
    }
}

// Appends the blank-separated fields of `text`, padding each but the last
// when asked.
void AppendSplit(FieldList& fields, std::string_view text, bool pad) {
    const std::size_t first = fields.size();
    ForEachField(text, [&](std::string_view field) { fields.emplace_back(field); });
    if (pad) {
        for (std::size_t i = first; i + 1 < fields.size(); ++i) fields[i] = Padded(fields[i]);
    }
}

FieldList SplitQuoted(std::string_view line, bool pad) {
    const TextRecordParts parts = SplitTextRecordParts(line);
    FieldList fields;
    fields.push_back(pad ? Padded(parts.keyword) : std::string(parts.keyword));
    fields.emplace_back(parts.quoted);
    const std::string_view rest = parts.rest;
    // A blank at the start of the untrimmed rest stores one empty field.
    if (!rest.empty() && rest.front() == kBlank) {
        fields.push_back(pad ? Padded("") : std::string());
    }
    AppendSplit(fields, rest, pad);
    return fields;
}

}  // namespace

std::size_t PaddingWidth(std::size_t characters) {
    return characters <= 4 ? 5 : characters + 1;
}

TextRecordParts SplitTextRecordParts(std::string_view line) {
    const std::string_view text = TrimBlanks(line);
    const auto q1 = text.find('"');
    if (q1 == std::string_view::npos) throw StepFailure("no double quote");
    const auto qN = text.rfind('"');
    const std::size_t afterQuote = qN + 1;
    return {TrimBlanks(text.substr(0, q1)), text.substr(q1, qN - q1 + 1),
            text.substr(afterQuote + CharacterLength(text, afterQuote))};
}

FieldList SplitFields(std::string_view line) {
    FieldList fields;
    AppendSplit(fields, line, false);
    return fields;
}

void SplitFieldViews(std::string_view line, FieldViews& views) {
    views.clear();
    ForEachField(line, [&](std::string_view field) { views.push_back(field); });
}

void SplitTextRecordViews(std::string_view line, FieldViews& views) {
    views.clear();
    const TextRecordParts parts = SplitTextRecordParts(line);
    views.push_back(parts.keyword);
    views.push_back(parts.quoted);
    // Empty fields after the quoted text are dropped, so only the non-empty
    // ones of the rest are kept.
    ForEachField(parts.rest, [&](std::string_view field) {
        if (!field.empty()) views.push_back(field);
    });
}

namespace {

// Adds the blank-separated fields of `text` to the head until it is full; the
// remainder (trimmed) becomes its rest.
void FillHead(std::string_view text, FieldHead& head) {
    const char* p = text.data();
    const char* const end = p + text.size();
    std::size_t count = head.count;
    while (true) {
        while (p != end && *p == kBlank) ++p;
        if (p == end) break;
        if (count == FieldHead::kCapacity) {
            head.rest = TrimBlanks(std::string_view(p, static_cast<std::size_t>(end - p)));
            break;
        }
        const char* const start = p;
        while (p != end && *p != kBlank) ++p;
        head.fields[count++] = std::string_view(start, static_cast<std::size_t>(p - start));
    }
    head.count = count;
}

}  // namespace

void FieldHead::ThrowMissingField() {
    throw StepFailure("missing field");
}

void SplitFieldHead(std::string_view line, FieldHead& head) {
    head.count = 0;
    head.rest = {};
    FillHead(line, head);
    // An empty line or a line of blanks is one empty field.
    if (head.count == 0) head.fields[head.count++] = {};
}

void SplitTextRecordHead(std::string_view line, FieldHead& head) {
    head.count = 0;
    head.rest = {};
    const TextRecordParts parts = SplitTextRecordParts(line);
    head.fields[head.count++] = parts.keyword;
    head.fields[head.count++] = parts.quoted;
    FillHead(parts.rest, head);
}

void AppendSingleBlanked(std::string& out, std::string_view text) {
    std::size_t i = 0;
    while (i < text.size()) {
        const auto blank = text.find(kBlank, i);
        if (blank == std::string_view::npos) {
            out.append(text.substr(i));
            return;
        }
        out.append(text.substr(i, blank + 1 - i));
        i = text.find_first_not_of(kBlank, blank);
    }
}

FieldList SplitFieldsPadded(std::string_view line) {
    FieldList fields;
    AppendSplit(fields, line, true);
    return fields;
}

FieldList SplitFieldsQuotedUnpadded(std::string_view line) {
    return SplitQuoted(line, false);
}

FieldList SplitFieldsQuoted(std::string_view line) {
    return SplitQuoted(line, true);
}

std::string JoinFields(const FieldList& fields) {
    std::size_t size = 0;
    for (const auto& field : fields) size += field.size() + 1;
    std::string line;
    line.reserve(size);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != 0) line += kBlank;
        line += fields[i];
    }
    return line;
}

std::string JoinTrimmedFields(const FieldList& fields) {
    FieldList trimmed;
    trimmed.reserve(fields.size());
    for (const auto& field : fields) trimmed.emplace_back(TrimBlanks(field));
    return JoinFields(trimmed);
}

const std::string& FieldAt(const FieldList& fields, std::size_t index) {
    if (index >= fields.size()) throw StepFailure("missing field");
    return fields[index];
}

std::string& FieldAt(FieldList& fields, std::size_t index) {
    if (index >= fields.size()) throw StepFailure("missing field");
    return fields[index];
}

FieldList DropEmptyFieldsAfterText(FieldList fields) {
    FieldList kept;
    kept.reserve(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i < 2 || !TrimBlanks(fields[i]).empty()) kept.push_back(std::move(fields[i]));
    }
    return kept;
}

}  // namespace kelo
