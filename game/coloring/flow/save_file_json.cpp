/*
 * Converts the coloring progress to and from its JSON text. Reading takes two passes:
 * PartialDomBuilder turns parser events into a document that may end early, then Reader walks it
 * and copies the records that pass its checks. Complaints from both passes go through
 * Reader::Problem, so the result carries the surviving records together with the first thing that
 * was wrong. Writing builds the string directly and must keep to the names and types Reader
 * checks, or its records would be dropped on the next read.
 */
#include "game/coloring/flow/save_file_json.h"

#include <fmt/format.h>

#include <charconv>
#include <iterator>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "game/coloring/level_files.h"
#include "game/coloring/sprite_data.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Builds the document as far as the text is valid JSON: on an error the containers still open are
// closed where they stand, so a file cut short keeps everything before the cut.
class PartialDomBuilder : public nlohmann::json_sax<Json> {
public:
    Json root;
    std::string error;

    bool null() override { return Put(nullptr); }
    bool boolean(bool value) override { return Put(value); }
    bool number_integer(number_integer_t value) override { return Put(value); }
    bool number_unsigned(number_unsigned_t value) override { return Put(value); }
    bool number_float(number_float_t value, const string_t&) override { return Put(value); }
    bool string(string_t& value) override { return Put(value); }
    bool binary(binary_t& value) override { return Put(Json::binary(value)); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool key(string_t& value) override {
        // A key arrives before its value, so it is held until Place stores that value. Nested
        // objects may overwrite it, since the next member of the outer object brings its own key.
        key_ = value;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
        error = e.what();
        // Returning false ends the parse, and root stays as built up to that point.
        return false;
    }

private:
    // Stores a value in the innermost open container, or as the root when none is open, and
    // returns its address so that Open can put it on the stack.
    Json* Place(Json value) {
        if (stack_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *stack_.back();
        if (parent.is_array()) {
            // Growing the parent may move its earlier children, but no pointer to them is left on
            // the stack: a sibling is added only after the one before it was closed.
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key finds its existing slot, so the later value replaces the earlier one.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        Place(std::move(value));
        return true;
    }
    bool Open(Json container) {
        stack_.push_back(Place(std::move(container)));
        return true;
    }
    bool Close() {
        stack_.pop_back();
        return true;
    }

    std::vector<Json*> stack_;
    std::string key_;
};

// The whole key must be a number: "12" gives 12, while "12a", an empty key or one too large for an
// int gives nothing. Negative numbers pass, so callers check the range.
std::optional<int> IntKey(std::string_view key) {
    int value = 0;
    const auto [end, ec] = std::from_chars(key.data(), key.data() + key.size(), value);
    if (ec != std::errc() || end != key.data() + key.size()) return std::nullopt;
    return value;
}

// A missing field, a fraction or a number such as 3000000000 gives an empty result instead of a
// cut value. An object argument that is not a JSON object also ends up here as a missing field.
std::optional<int> IntField(const Json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<CategoryTypes> CategoryByName(std::string_view name) {
    // A category is read only if it is in this list, so a new one must be added here or its saved
    // records are reported as unknown and left out.
    for (CategoryTypes category : {CategoryTypes::Vehicle})
        if (CategoryName(category) == name) return category;
    return std::nullopt;
}

class Reader {
public:
    SaveFileRead result;

    // Keeps the first message only: clean is still true on the first call and false on every later
    // one.
    void Problem(std::string what) {
        if (result.clean) result.problem = std::move(what);
        result.clean = false;
    }

    // If the text broke off before any value, root is null and is turned away here, while the
    // parse error noted earlier remains the reported problem.
    void Root(const Json& root) {
        const auto categories = root.is_object() ? root.find("categoryDatas") : root.end();
        if (!root.is_object() || categories == root.end() || !categories->is_object()) {
            Problem("no \"categoryDatas\" object");
            return;
        }
        for (const auto& [name, category] : categories->items()) {
            const auto type = CategoryByName(name);
            if (!type) {
                Problem("unknown category \"" + name + "\"");
                continue;
            }
            Category(*type, category);
        }
    }

private:
    void Category(CategoryTypes type, const Json& category) {
        const auto levels = category.is_object() ? category.find("levelSavedDatas") : category.end();
        if (!category.is_object() || levels == category.end() || !levels->is_object()) {
            Problem("a category without a \"levelSavedDatas\" object");
            return;
        }
        CategoryData& out = result.data.categoryDatas.Find(type)
                                ? *result.data.categoryDatas.Find(type)
                                : result.data.categoryDatas.Set(type, CategoryData{});
        for (const auto& [key, record] : levels->items()) {
            const auto level = IntKey(key);
            if (!level || *level < 1 || *level > MAX_SAVED_LEVEL || !record.is_object() ||
                IntField(record, "level") != level ||
                IntField(record, "category") != static_cast<int>(type)) {
                Problem("a level record \"" + key + "\" that does not read");
                continue;
            }
            LevelSavedData saved{type, *level, {}};
            if (const auto elements = record.find("zaverUdodedDatas");
                elements != record.end() && elements->is_object()) {
                Elements(*elements, saved);
            } else {
                // The level is still kept, with no fills, and the file is marked as not clean.
                Problem("level " + key + " without a \"zaverUdodedDatas\" object");
            }
            out.levelSavedDatas.Set(*level, std::move(saved));
        }
    }

    void Elements(const Json& elements, LevelSavedData& saved) {
        for (const auto& [key, element] : elements.items()) {
            const auto index = IntKey(key);
            // Tested first below, because a key that is not a number and a missing elementIndex
            // are both empty and would compare as equal. The colour's length has its own test, so
            // a six-digit colour is left out whatever ParseHtmlColor makes of it.
            const bool inRange = index && *index >= 0 && *index < static_cast<int>(MAX_REGION_COUNT);
            const auto color = element.is_object() ? element.find("colorHex") : element.end();
            if (!inRange || IntField(element, "elementIndex") != index || color == element.end() ||
                !color->is_string() || color->get<std::string>().size() != 8 ||
                !ParseHtmlColor(color->get<std::string>())) {
                Problem("an element record \"" + key + "\" of level " + std::to_string(saved.level) +
                        " that does not read");
                continue;
            }
            saved.zaverUdodedDatas.Set(*index, ZaverUdodedData{*index, color->get<std::string>()});
        }
    }
};

}  // namespace

SaveFileRead ReadSaveFile(std::string_view text) {
    PartialDomBuilder builder;
    Reader reader;
    // A parse error does not end the read: it is noted first, so it is the problem reported, and
    // Root then collects what was built. Text after the end of the document counts as an error
    // too.
    if (!Json::sax_parse(text.begin(), text.end(), &builder))
        reader.Problem("not valid JSON: " + builder.error);
    reader.Root(builder.root);
    return std::move(reader.result);
}

// Written by hand rather than through a document: a well-used game has thousands of fills and the
// text is made on the main thread. Every value is a number, a category name or eight hex digits.
std::string WriteSaveFile(const FillColorPlayerData& data) {
    // Two braces open here and two close at the end, so empty data gives {"categoryDatas":{}}.
    // Each category and each level likewise opens two and closes two.
    std::string out = R"({"categoryDatas":{)";
    bool firstCategory = true;
    for (const auto& [type, category] : data.categoryDatas) {
        // The exchange returns the old flag and clears it, so a comma goes before every item
        // except the first.
        if (!std::exchange(firstCategory, false)) out += ',';
        fmt::format_to(std::back_inserter(out), R"("{}":{{"levelSavedDatas":{{)", CategoryName(type));
        bool firstLevel = true;
        for (const auto& [level, saved] : category.levelSavedDatas) {
            if (!std::exchange(firstLevel, false)) out += ',';
            fmt::format_to(std::back_inserter(out),
                           R"("{}":{{"category":{},"level":{},"zaverUdodedDatas":{{)", level,
                           static_cast<int>(saved.category), saved.level);
            bool firstElement = true;
            for (const auto& [index, element] : saved.zaverUdodedDatas) {
                if (!std::exchange(firstElement, false)) out += ',';
                // The colour has no quotes in the format because dump() adds them. Doubled braces
                // stand for one brace inside a format string, but for two in the plain appends
                // below.
                fmt::format_to(std::back_inserter(out), R"("{}":{{"elementIndex":{},"colorHex":{}}})", index,
                               element.elementIndex, Json(element.colorHex).dump());
            }
            out += "}}";
        }
        out += "}}";
    }
    out += "}}";
    return out;
}

}  // namespace game
