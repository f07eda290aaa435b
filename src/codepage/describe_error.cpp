/*
 * Turns an EncodeError into text: kNotUtf8 gives a not-UTF-8 phrase, any other character its U+
 * hex code, each followed by the byte offset.
 */
#include <cstdio>

#include "codepage/codepage.h"

namespace kelo {

std::string DescribeEncodeError(const EncodeError& error) {
    const std::string where = " at byte offset " + std::to_string(error.offset);
    if (error.character == EncodeError::kNotUtf8) return "bytes that are not UTF-8" + where;
    char name[16];
    std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(error.character));
    return name + where;
}

}  // namespace kelo
