#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace tavrin::json {

// Deeper than any document of ours needs (the saved mixes nest four levels), and shallow enough that every
// recursive walk over a parsed value (dumping it as text, comparing it) stays far from the stack's end.
inline constexpr int kMaxDepth = 64;

// Parses like nlohmann::ordered_json::parse, except that arrays and objects nested more than kMaxDepth
// levels deep make the text invalid: it throws, as a syntax error does.
nlohmann::ordered_json parseBounded(std::string_view text);

} // namespace tavrin::json
