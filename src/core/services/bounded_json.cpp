#include "core/services/bounded_json.h"

#include <stdexcept>
#include <string>

namespace tavrin::json {

nlohmann::ordered_json parseBounded(std::string_view text) {
    using Json = nlohmann::ordered_json;
    // The parser itself keeps its own stack; it is what comes after that would recurse once per level.
    return Json::parse(text, [](int depth, Json::parse_event_t event, Json&) {
        const bool opens =
            event == Json::parse_event_t::object_start || event == Json::parse_event_t::array_start;
        if (opens && depth >= kMaxDepth)
            throw std::runtime_error("JSON nested more than " + std::to_string(kMaxDepth) + " levels deep");
        return true;
    });
}

} // namespace tavrin::json
