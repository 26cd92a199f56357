/*
 * Stores named values of four kinds in insertion order and compares records bit by bit. The typed
 * setters all go through set(), which replaces or appends, and the typed getters all go through
 * find() and then check the kind held. The variant's index is the only record of a member's kind,
 * so its order must agree with kind() and the setters.
 */
#include "platform/nrbf/NrbfRecord.h"

#include <bit>
#include <utility>

namespace cubiloom::nrbf {

namespace {

// Compares bit patterns because == on floats would call 0.0 and -0.0 equal and a NaN different
// from itself.
bool sameFloatBits(const std::vector<float>& a, const std::vector<float>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::bit_cast<std::uint32_t>(a[i]) != std::bit_cast<std::uint32_t>(b[i])) return false;
    }
    return true;
}

bool sameValueBits(const MemberValue& a, const MemberValue& b) {
    // Equal indexes are what make the std::get calls on b below valid; they would throw on another
    // kind.
    if (a.index() != b.index()) return false;
    if (auto ints = std::get_if<std::vector<std::int32_t>>(&a)) {
        return *ints == std::get<std::vector<std::int32_t>>(b);
    }
    if (auto floats = std::get_if<std::vector<float>>(&a)) {
        return sameFloatBits(*floats, std::get<std::vector<float>>(b));
    }
    if (auto single = std::get_if<float>(&a)) {
        return std::bit_cast<std::uint32_t>(*single) == std::bit_cast<std::uint32_t>(std::get<float>(b));
    }
    const auto& ma = std::get<SingleMatrix>(a);
    const auto& mb = std::get<SingleMatrix>(b);
    // The shape is compared too, since a 2 x 3 and a 3 x 2 matrix can hold the same six values.
    return ma.rows() == mb.rows() && ma.columns() == mb.columns() && sameFloatBits(ma.values(), mb.values());
}

}  // namespace

// The numbers are positions in MemberValue. Reordering that variant means changing this switch and
// the in_place_index values in the setters together.
MemberKind Member::kind() const {
    switch (value.index()) {
        case 0: return MemberKind::Int32Array;
        case 1: return MemberKind::SingleArray;
        case 2: return MemberKind::Single;
        default: return MemberKind::SingleMatrix;
    }
}

NrbfRecord::NrbfRecord(std::string className) : className_(std::move(className)) {}

// A linear search by name. Replacing a value may also change its kind, while the member keeps its
// position.
NrbfRecord& NrbfRecord::set(std::string_view name, MemberValue value) {
    for (auto& member : members_) {
        if (member.name == name) {
            member.value = std::move(value);
            return *this;
        }
    }
    // Appending can reallocate the vector, which invalidates pointers obtained earlier from find()
    // or the array and matrix getters.
    members_.push_back(Member{std::string(name), std::move(value)});
    return *this;
}

NrbfRecord& NrbfRecord::setInt32Array(std::string_view name, std::vector<std::int32_t> values) {
    return set(name, MemberValue(std::in_place_index<0>, std::move(values)));
}

NrbfRecord& NrbfRecord::setSingleArray(std::string_view name, std::vector<float> values) {
    return set(name, MemberValue(std::in_place_index<1>, std::move(values)));
}

NrbfRecord& NrbfRecord::setSingle(std::string_view name, float value) {
    return set(name, MemberValue(std::in_place_index<2>, value));
}

NrbfRecord& NrbfRecord::setSingleMatrix(std::string_view name, SingleMatrix value) {
    return set(name, MemberValue(std::in_place_index<3>, std::move(value)));
}

// The pointer refers into members_, so it is good only while the record lives and gains no new
// member.
const Member* NrbfRecord::find(std::string_view name) const {
    for (const auto& member : members_) {
        if (member.name == name) return &member;
    }
    return nullptr;
}

const std::vector<std::int32_t>* NrbfRecord::int32Array(std::string_view name) const {
    const Member* member = find(name);
    // get_if gives nullptr for another kind, so a missing member and a mismatched one look alike
    // to the caller.
    return member ? std::get_if<std::vector<std::int32_t>>(&member->value) : nullptr;
}

const std::vector<float>* NrbfRecord::singleArray(std::string_view name) const {
    const Member* member = find(name);
    return member ? std::get_if<std::vector<float>>(&member->value) : nullptr;
}

// Returns a copy in an optional, which keeps a stored 0.0 distinct from no value.
std::optional<float> NrbfRecord::single(std::string_view name) const {
    const Member* member = find(name);
    if (!member) return std::nullopt;
    if (auto value = std::get_if<float>(&member->value)) return *value;
    return std::nullopt;
}

const SingleMatrix* NrbfRecord::singleMatrix(std::string_view name) const {
    const Member* member = find(name);
    return member ? std::get_if<SingleMatrix>(&member->value) : nullptr;
}

// Members are compared by position, so two records with the same members in a different order are
// not equal.
bool NrbfRecord::sameBits(const NrbfRecord& other) const {
    if (className_ != other.className_ || members_.size() != other.members_.size()) return false;
    for (std::size_t i = 0; i < members_.size(); ++i) {
        if (members_[i].name != other.members_[i].name) return false;
        if (!sameValueBits(members_[i].value, other.members_[i].value)) return false;
    }
    return true;
}

}  // namespace cubiloom::nrbf
