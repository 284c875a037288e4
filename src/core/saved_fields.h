#pragma once
// The stored fields of a saved class, listed once: the class's static
// SavedFields() returns a table of (name, member, binary kind) in file order.
// One reader and one writer walk the tables (saved_io.h), and so do the dump
// and the format document; VisitFields hands each field to a visitor.
//
//   static constexpr auto SavedFields() {
//     return SavedTable("DateC", SavedI16("iDay", &DateC::iDay), ...);
//   }
//
// A member that is a std::array holds that many fields of the kind in a row.
#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include "core/line_ring.h"

enum class SavedKind : std::uint8_t {
  kUInt8,   // one byte
  kInt16,   // two bytes, little-endian
  kUInt16,  // two bytes, little-endian
  kInt32,   // four bytes, little-endian
  kReal,    // an IEEE double, eight bytes
  kFlag,    // one byte: 0 false, anything else true (written as 1)
  kText,    // a length byte, then the capacity's characters
  kRecord,  // a nested record of a class with its own table
  kLines,   // a 16-bit count, then that many 256-byte lines
  kList,    // a 16-bit count, then that many records
};

namespace saved_fields_detail {

// What one field of a member is, and how many fields in a row it holds.
template <class M>
struct Repeat {
  using Element = M;
  static constexpr std::size_t count = 1;
};
template <class E, std::size_t N>
struct Repeat<std::array<E, N>> {
  using Element = E;
  static constexpr std::size_t count = N;
};

// The record an element holds, directly or owned through a pointer.
template <class E>
struct Pointee {
  using Type = E;
};
template <class E>
struct Pointee<std::unique_ptr<E>> {
  using Type = E;
};

template <class M>
using ElementOf = typename Repeat<M>::Element;

}  // namespace saved_fields_detail

// What most fields tell their file's reader beyond name, member and kind:
// nothing. (The game's sections carry their status texts there.)
struct NoSavedExtra {};

template <SavedKind K, class C, class M, std::size_t Capacity = 0, class Extra = NoSavedExtra>
struct SavedField {
  static constexpr SavedKind kind = K;
  // The characters of a text field.
  static constexpr std::size_t capacity = Capacity;
  // Fields of the kind in a row: the size of a std::array member, else 1.
  static constexpr std::size_t count = saved_fields_detail::Repeat<M>::count;
  static constexpr bool repeated = !std::is_same_v<saved_fields_detail::ElementOf<M>, M>;
  using Element = saved_fields_detail::ElementOf<M>;

  const char* name;
  M C::*member;
  Extra extra{};
};

template <class... Fields>
struct SavedFieldTable {
  const char* className;
  std::tuple<Fields...> fields;
};

template <class... Fields>
constexpr SavedFieldTable<Fields...> SavedTable(const char* className, Fields... fields) {
  return {className, {fields...}};
}

template <class T>
concept HasSavedFields = requires {
  T::SavedFields();
};

// The class of a record field's elements.
template <class F>
using SavedRecordType = typename saved_fields_detail::Pointee<typename F::Element>::Type;
// The class of a list field's records.
template <class F>
using SavedListType = typename saved_fields_detail::Pointee<typename F::Element::value_type>::Type;

// A number or flag whose member holds exactly the field's binary type, so that
// a member's type cannot change the file on its own. Called as a function:
// SavedI16("iDay", &DateC::iDay).
template <SavedKind K, class Type>
struct SavedScalar {
  template <class C, class M>
  constexpr auto operator()(const char* name, M C::*member) const {
    static_assert(std::is_same_v<saved_fields_detail::ElementOf<M>, Type>,
                  "the member does not hold the field's binary type");
    return SavedField<K, C, M>{name, member};
  }
};

inline constexpr SavedScalar<SavedKind::kUInt8, std::uint8_t> SavedU8;
inline constexpr SavedScalar<SavedKind::kInt16, std::int16_t> SavedI16;
inline constexpr SavedScalar<SavedKind::kUInt16, std::uint16_t> SavedU16;
inline constexpr SavedScalar<SavedKind::kInt32, std::int32_t> SavedI32;
inline constexpr SavedScalar<SavedKind::kReal, double> SavedReal;
inline constexpr SavedScalar<SavedKind::kFlag, bool> SavedFlag;

// A text of at most Capacity characters in Capacity + 1 bytes.
template <std::size_t Capacity, class C, class M>
constexpr auto SavedText(const char* name, M C::*member) {
  static_assert(Capacity <= std::numeric_limits<std::uint8_t>::max(), "a length byte holds the length");
  return SavedField<SavedKind::kText, C, M, Capacity>{name, member};
}

// A nested record, held or owned; or a row of them.
template <class C, class M>
constexpr auto SavedRecord(const char* name, M C::*member) {
  using Field = SavedField<SavedKind::kRecord, C, M>;
  static_assert(HasSavedFields<SavedRecordType<Field>>, "a nested record has a table of its own");
  return Field{name, member};
}

// A line list; each line replaces the one at its place, and a file cannot
// hold more lines than the member has. The member is a std::vector of the
// lines or a LineRing, whose places are written and read as a list's.
template <class C>
constexpr auto SavedLines(const char* name, std::vector<std::string> C::*member) {
  return SavedField<SavedKind::kLines, C, std::vector<std::string>>{name, member};
}
template <class C>
constexpr auto SavedLines(const char* name, LineRing C::*member) {
  return SavedField<SavedKind::kLines, C, LineRing>{name, member};
}

// A counted list of owned records, with a description for its reader (such
// as status texts) in `extra`.
template <class C, class R, class Extra>
constexpr auto SavedList(const char* name, std::vector<std::unique_ptr<R>> C::*member, Extra extra) {
  static_assert(HasSavedFields<R>, "a listed record has a table of its own");
  return SavedField<SavedKind::kList, C, std::vector<std::unique_ptr<R>>, 0, Extra>{name, member, extra};
}

// The same record owned through a pointer, with a description for its reader.
template <class C, class R, class Extra>
constexpr auto SavedSection(const char* name, std::unique_ptr<R> C::*member, Extra extra) {
  static_assert(HasSavedFields<R>, "a section has a table of its own");
  return SavedField<SavedKind::kRecord, C, std::unique_ptr<R>, 0, Extra>{name, member, extra};
}

// T's table, built once at compile time.
template <class T>
inline constexpr auto kSavedFieldsOf = T::SavedFields();

// Calls f on every field descriptor of T's table, in file order.
template <class T, class F>
constexpr void ForEachSavedField(F&& f) {
  std::apply([&f](const auto&... field) { (f(field), ...); }, kSavedFieldsOf<T>.fields);
}

// The bytes one element of a field takes; 0 for a kind of no fixed size.
template <class F>
constexpr std::size_t SavedElementSize();

// The bytes a record of T takes in a file; 0 when it has no fixed size (a
// line list or a counted list somewhere in it).
template <class T>
constexpr std::size_t SavedRecordSize() {
  std::size_t total = 0;
  bool fixed = true;
  ForEachSavedField<T>([&](const auto& field) {
    using F = std::remove_cvref_t<decltype(field)>;
    const std::size_t size = SavedElementSize<F>();
    if (size == 0) fixed = false;
    total += size * F::count;
  });
  return fixed ? total : 0;
}

template <class F>
constexpr std::size_t SavedElementSize() {
  if constexpr (F::kind == SavedKind::kRecord)
    return SavedRecordSize<SavedRecordType<F>>();
  else if constexpr (F::kind == SavedKind::kText)
    return F::capacity + 1;
  else if constexpr (F::kind == SavedKind::kUInt8 || F::kind == SavedKind::kFlag)
    return 1;
  else if constexpr (F::kind == SavedKind::kInt16 || F::kind == SavedKind::kUInt16)
    return 2;
  else if constexpr (F::kind == SavedKind::kInt32)
    return 4;
  else if constexpr (F::kind == SavedKind::kReal)
    return 8;
  else
    return 0;
}

// Calls f on each object of a range, whether it holds objects or owns them
// through pointers.
template <class R, class F>
void ForEachObject(R& range, F f) {
  for (auto& element : range) {
    if constexpr (requires { *element; })
      f(*element);
    else
      f(element);
  }
}

// Hands every stored field of the object to the visitor, in file order. The
// object may be const; the visitor then gets const fields. A visitor offers:
//   v.Value(name, field)            a flag, a whole number or a double
//   v.Text(name, text, capacity)    a bounded text (a std::string or a date's text)
//   v.Object(name, object)          a nested record (calls VisitFields on it)
//   v.Objects(name, range)          records in order; elements may be unique_ptr
//   v.Values(name, range)           doubles in order
//   v.Texts(name, range, capacity)  bounded texts in order
//   v.Lines(name, lines)            a line list
template <class V, class T>
requires HasSavedFields<std::remove_const_t<T>>
void VisitFields(V& v, T& object) {
  ForEachSavedField<std::remove_const_t<T>>([&](const auto& field) {
    using F = std::remove_cvref_t<decltype(field)>;
    auto& member = object.*(field.member);
    if constexpr (F::kind == SavedKind::kRecord) {
      if constexpr (F::repeated)
        v.Objects(field.name, member);
      else if constexpr (requires { *member; })
        v.Object(field.name, *member);
      else
        v.Object(field.name, member);
    } else if constexpr (F::kind == SavedKind::kList) {
      v.Objects(field.name, member);
    } else if constexpr (F::kind == SavedKind::kLines) {
      v.Lines(field.name, member);
    } else if constexpr (F::kind == SavedKind::kText) {
      if constexpr (F::repeated)
        v.Texts(field.name, member, F::capacity);
      else
        v.Text(field.name, member, F::capacity);
    } else if constexpr (F::repeated) {
      static_assert(F::kind == SavedKind::kReal, "a row of numbers is a row of doubles");
      v.Values(field.name, member);
    } else {
      v.Value(field.name, member);
    }
  });
}
