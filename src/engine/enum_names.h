#pragma once
// Lets templates and data files name an enum value ("StickAcne") as well as give its
// number. The engine knows no game enum: next to its enum the game specialises
//   template <> struct rp::EnumNames<TypeOfAction> {
//     static std::optional<TypeOfAction> FromName(std::string_view name);
//     static std::optional<TypeOfAction> FromInt(int value);  // optional: rejects numbers outside the enum
//   };
// The specialisation must be visible wherever the enum is read, so it belongs in the
// enum's own header. Without one, an enum is read as its number only.
namespace rp {

template <class E>
struct EnumNames {};

}  // namespace rp
