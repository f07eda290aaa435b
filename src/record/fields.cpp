#include "record/fields.h"

#include "record/failure.h"
#include "record/text.h"

namespace kelo {
namespace {

std::string Padded(std::string_view field) {
    const std::size_t count = CharacterCount(field);
    std::string padded(PaddingWidth(count) - count, kBlank);
    padded.append(field);
    return padded;
}

// Appends the blank-separated fields of `text` (already free of leading
// blanks), padding each but the last when asked.
void AppendSplit(FieldList& fields, std::string_view text, bool pad) {
    text = TrimBlanks(text);
    while (true) {
        const auto blank = text.find(kBlank);
        if (blank == std::string_view::npos) break;
        const std::string_view field = text.substr(0, blank);
        fields.push_back(pad ? Padded(field) : std::string(field));
        text = TrimBlanks(text.substr(blank));
    }
    fields.emplace_back(text);
}

FieldList SplitQuoted(std::string_view line, bool pad) {
    const std::string_view text = TrimBlanks(line);
    const auto q1 = text.find('"');
    if (q1 == std::string_view::npos) throw StepFailure("no double quote");
    const auto qN = text.rfind('"');
    FieldList fields;
    const std::string_view head = TrimBlanks(text.substr(0, q1));
    fields.push_back(pad ? Padded(head) : std::string(head));
    fields.emplace_back(text.substr(q1, qN - q1 + 1));
    // The one character after the closing quote is skipped, whatever it is.
    const std::size_t afterQuote = qN + 1;
    const std::string_view rest = text.substr(afterQuote + CharacterLength(text, afterQuote));
    // A blank at the start of the untrimmed rest stores one empty field.
    if (!rest.empty() && rest.front() == kBlank) {
        fields.push_back(pad ? Padded("") : std::string());
    }
    AppendSplit(fields, rest, pad);
    return fields;
}

}  // namespace

std::size_t PaddingWidth(std::size_t characters) { return characters <= 4 ? 5 : characters + 1; }

FieldList SplitFields(std::string_view line) {
    FieldList fields;
    AppendSplit(fields, line, false);
    return fields;
}

FieldList SplitFieldsPadded(std::string_view line) {
    FieldList fields;
    AppendSplit(fields, line, true);
    return fields;
}

FieldList SplitFieldsQuotedUnpadded(std::string_view line) { return SplitQuoted(line, false); }

FieldList SplitFieldsQuoted(std::string_view line) { return SplitQuoted(line, true); }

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
