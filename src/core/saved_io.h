#pragma once
// Reads and writes a saved class by walking its field table (saved_fields.h).
// A record of fixed size is taken from the buffer or put into it whole, with
// one bounds check for all its fields; a record with a line list in it is
// read field by field. A class that keeps something unsaved which a load must
// start afresh offers AfterLoad(), called once its fields are read.
#include <array>
#include <cstddef>
#include <string_view>
#include <type_traits>

#include "core/binary_io.h"
#include "core/saved_fields.h"

template <class T>
void LoadSaved(BinaryReader& in, T& object);
template <class T>
void SaveSaved(BinaryWriter& out, const T& object);

namespace saved_io_detail {

template <class E>
auto& Held(E& element) {
  if constexpr (requires { *element; })
    return *element;
  else
    return element;
}

template <class Reader, class T>
void ReadFields(Reader& in, T& object);
template <class Writer, class T>
void WriteFields(Writer& out, const T& object);

// A text held in storage of its own capacity (a date's) is taken whole from
// a record, where all its characters lie.
template <class E>
concept PaddedText = requires(E& text, const E& held) {
  text.SetPadded(std::size_t{}, static_cast<const char*>(nullptr));
  held.Padded();
};

template <std::size_t Capacity, class Reader, class E>
void ReadText(Reader& in, E& text) {
  const std::string_view view = in.TextView(Capacity);
  if constexpr (PaddedText<E> && std::is_same_v<Reader, RecordReader>) {
    static_assert(std::tuple_size_v<std::remove_cvref_t<decltype(text.Padded())>> == Capacity);
    text.SetPadded(view.size(), view.data());
  } else {
    text = view;
  }
}

template <std::size_t Capacity, class Writer, class E>
void WriteText(Writer& out, const E& text) {
  if constexpr (PaddedText<E> && std::is_same_v<Writer, RecordWriter>) {
    out.PaddedText(text.size(), text.Padded());
  } else {
    out.Text(std::string_view(text), Capacity);
  }
}

template <class F, class Reader, class E>
void ReadElement(Reader& in, E& element) {
  if constexpr (F::kind == SavedKind::kUInt8)
    element = in.U8();
  else if constexpr (F::kind == SavedKind::kInt16)
    element = in.I16();
  else if constexpr (F::kind == SavedKind::kUInt16)
    element = in.U16();
  else if constexpr (F::kind == SavedKind::kInt32)
    element = in.I32();
  else if constexpr (F::kind == SavedKind::kReal)
    element = in.F64();
  else if constexpr (F::kind == SavedKind::kFlag)
    element = in.U8() != 0;
  else if constexpr (F::kind == SavedKind::kText)
    ReadText<F::capacity>(in, element);
  else if constexpr (F::kind == SavedKind::kLines)
    in.LineList(element);
  else if constexpr (F::kind == SavedKind::kRecord) {
    // Inside a record read whole, a nested record is part of the same bytes.
    if constexpr (std::is_same_v<Reader, RecordReader>)
      ReadFields(in, Held(element));
    else
      LoadSaved(in, Held(element));
  } else {
    static_assert(F::kind != SavedKind::kList, "a counted list is read by its file's reader");
  }
}

template <class F, class Writer, class E>
void WriteElement(Writer& out, const E& element) {
  if constexpr (F::kind == SavedKind::kUInt8)
    out.U8(element);
  else if constexpr (F::kind == SavedKind::kInt16)
    out.I16(element);
  else if constexpr (F::kind == SavedKind::kUInt16)
    out.U16(element);
  else if constexpr (F::kind == SavedKind::kInt32)
    out.I32(element);
  else if constexpr (F::kind == SavedKind::kReal)
    out.F64(element);
  else if constexpr (F::kind == SavedKind::kFlag)
    out.U8(element ? 1 : 0);
  else if constexpr (F::kind == SavedKind::kText)
    WriteText<F::capacity>(out, element);
  else if constexpr (F::kind == SavedKind::kLines)
    out.LineList(element);
  else if constexpr (F::kind == SavedKind::kRecord) {
    if constexpr (std::is_same_v<Writer, RecordWriter>)
      WriteFields(out, Held(element));
    else
      SaveSaved(out, Held(element));
  } else {
    static_assert(F::kind != SavedKind::kList, "a counted list is written by its file's writer");
  }
}

template <class Reader, class T>
void ReadFields(Reader& in, T& object) {
  ForEachSavedField<T>([&](const auto& field) {
    using F = std::remove_cvref_t<decltype(field)>;
    auto& member = object.*(field.member);
    if constexpr (F::repeated) {
      for (auto& element : member) ReadElement<F>(in, element);
    } else {
      ReadElement<F>(in, member);
    }
  });
  if constexpr (requires { object.AfterLoad(); }) object.AfterLoad();
}

template <class Writer, class T>
void WriteFields(Writer& out, const T& object) {
  ForEachSavedField<T>([&](const auto& field) {
    using F = std::remove_cvref_t<decltype(field)>;
    const auto& member = object.*(field.member);
    if constexpr (F::repeated) {
      for (const auto& element : member) WriteElement<F>(out, element);
    } else {
      WriteElement<F>(out, member);
    }
  });
}

}  // namespace saved_io_detail

// Reads the object's fields from the reader. Once the read has failed (the
// file ended, or a line list was too long) every field left reads as zeros
// or empty, as BinaryReader gives them.
template <class T>
void LoadSaved(BinaryReader& in, T& object) {
  constexpr std::size_t size = SavedRecordSize<T>();
  if constexpr (size > 0) {
    RecordReader record(in.Record(size));
    saved_io_detail::ReadFields(record, object);
  } else {
    saved_io_detail::ReadFields(in, object);
  }
}

// The same field by field even for a record of fixed size: the fields before
// the end of a short file keep what it held, for a header whose first field
// tells what the file is.
template <class T>
void LoadSavedFieldByField(BinaryReader& in, T& object) {
  saved_io_detail::ReadFields(in, object);
}

template <class T>
void SaveSaved(BinaryWriter& out, const T& object) {
  constexpr std::size_t size = SavedRecordSize<T>();
  if constexpr (size > 0) {
    RecordWriter record(out.Record(size));
    saved_io_detail::WriteFields(record, object);
  } else {
    saved_io_detail::WriteFields(out, object);
  }
}
