#include "core/services/bounded_json.h"

#include <stdexcept>
#include <string>

namespace tavrin::json {
namespace {

// Counts bracket depth outside strings in one pass. Exact for valid JSON, which is all the parse after it
// accepts; nlohmann's own depth callback rescans each finished object's parent and turns many objects into
// quadratic time.
void checkDepth(std::string_view text) {
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > kMaxDepth)
                throw std::runtime_error("JSON nested more than " + std::to_string(kMaxDepth) +
                                         " levels deep");
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
}

} // namespace

nlohmann::ordered_json parseBounded(std::string_view text) {
    checkDepth(text);
    // The parser itself keeps its own stack; it is what comes after that would recurse once per level.
    return nlohmann::ordered_json::parse(text);
}

} // namespace tavrin::json
