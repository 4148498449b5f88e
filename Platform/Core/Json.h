#pragma once

#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace core {

/// A flat JSON object of texts and floats.
class JsonRecord {
public:
    using Value = std::variant<std::string, float>;

    /// One line, with the members in the order given. A float reads back unchanged.
    /// Throws std::range_error for one that is not finite.
    static std::string write(std::initializer_list<std::pair<std::string, Value>> members);

    /// Never fails: from a broken text it still takes every member that stands there whole.
    explicit JsonRecord(std::string_view json);

    bool isWellFormed() const { return wellFormed_; }

    /// Empty if the member is missing, of another type, or a number beyond a float.
    template <class T>
    std::optional<T> get(const std::string& name) const
    {
        const auto member = members_.find(name);
        if (member == members_.end() || !std::holds_alternative<T>(member->second))
            return std::nullopt;
        return std::get<T>(member->second);
    }

private:
    bool takeMembersOf(std::string_view json);

    std::map<std::string, Value> members_;
    bool wellFormed_ = false;
};

} // namespace core
