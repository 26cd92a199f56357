#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/nrbf/SingleMatrix.h"

namespace cubiloom::nrbf {

// The member types a save record can hold.
enum class MemberKind {
    Int32Array,    // Int32[]
    SingleArray,   // Single[]
    Single,        // Single
    SingleMatrix,  // Single[,]
};

using MemberValue = std::variant<std::vector<std::int32_t>, std::vector<float>, float, SingleMatrix>;

struct Member {
    std::string name;
    MemberValue value;

    MemberKind kind() const;
};

// One serialisable object: a class name and its members in declaration
// order. Member names are unique; setting an existing name replaces its
// value in place, so the declaration order stays the first one given.
class NrbfRecord {
public:
    NrbfRecord() = default;
    explicit NrbfRecord(std::string className);

    const std::string& className() const { return className_; }
    const std::vector<Member>& members() const { return members_; }

    NrbfRecord& setInt32Array(std::string_view name, std::vector<std::int32_t> values);
    NrbfRecord& setSingleArray(std::string_view name, std::vector<float> values);
    NrbfRecord& setSingle(std::string_view name, float value);
    NrbfRecord& setSingleMatrix(std::string_view name, SingleMatrix value);
    NrbfRecord& set(std::string_view name, MemberValue value);

    // nullptr / nullopt when the member is missing or of another kind.
    const Member* find(std::string_view name) const;
    const std::vector<std::int32_t>* int32Array(std::string_view name) const;
    const std::vector<float>* singleArray(std::string_view name) const;
    std::optional<float> single(std::string_view name) const;
    const SingleMatrix* singleMatrix(std::string_view name) const;

    // True when class name, member names, order, kinds and every value's
    // bit pattern agree (NaN payloads and the sign of zero included).
    bool sameBits(const NrbfRecord& other) const;

private:
    std::string className_;
    std::vector<Member> members_;
};

}  // namespace cubiloom::nrbf
