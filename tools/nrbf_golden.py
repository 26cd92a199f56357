#!/usr/bin/env python3
"""Writes the golden save-record streams under tests/data/nrbf/.

Built field by field from the published binary remoting format (record
layouts of the stream header, binary library, class with members and types,
member reference, single primitive array, binary array and message end),
without using the game's own writer, so that the C++ tests compare two
independent encoders.

Run from the repository root:  python3 tools/nrbf_golden.py
"""

import os
import struct
import sys

# Record types.
HEADER, CLASS_WITH_MEMBERS_AND_TYPES, BINARY_ARRAY = 0, 5, 7
MEMBER_REFERENCE, MESSAGE_END, BINARY_LIBRARY, ARRAY_SINGLE_PRIMITIVE = 9, 11, 12, 15
# Binary (member) types.
BT_PRIMITIVE, BT_SYSTEM_CLASS, BT_PRIMITIVE_ARRAY = 0, 3, 7
# Primitive types.
PT_INT32, PT_SINGLE = 8, 11
# Binary array shapes.
RECTANGULAR = 2

LIBRARY = "Cubiloom, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"

SLOT_MEMBERS = ["typeOfInstantiatedChild", "savedPositions", "savedRotations", "savedScale", "savedTexture"]


def i32(v):
    return struct.pack("<i", v)


def u8(v):
    return bytes([v])


def f32(v):
    """A float member; an int is taken as the raw IEEE-754 bit pattern."""
    if isinstance(v, int):
        return struct.pack("<I", v)
    return struct.pack("<f", v)


def lps(text):
    data = text.encode("utf-8")
    n = len(data)
    prefix = bytearray()
    while True:
        group = n & 0x7F
        n >>= 7
        if n:
            prefix.append(group | 0x80)
        else:
            prefix.append(group)
            break
    return bytes(prefix) + data


def header():
    return u8(HEADER) + i32(1) + i32(-1) + i32(1) + i32(0)


def library(name, lib_id=2):
    return u8(BINARY_LIBRARY) + i32(lib_id) + lps(name)


def class_record(name, members, lib_id=2):
    """members: list of (name, binary type, additional info)."""
    out = u8(CLASS_WITH_MEMBERS_AND_TYPES) + i32(1) + lps(name) + i32(len(members))
    for member_name, _, _ in members:
        out += lps(member_name)
    for _, binary_type, _ in members:
        out += u8(binary_type)
    for _, _, info in members:
        out += lps(info) if isinstance(info, str) else u8(info)
    return out + i32(lib_id)


def member_reference(ref):
    return u8(MEMBER_REFERENCE) + i32(ref)


def int32_array(obj_id, values):
    return u8(ARRAY_SINGLE_PRIMITIVE) + i32(obj_id) + i32(len(values)) + u8(PT_INT32) + b"".join(i32(v) for v in values)


def single_array(obj_id, values):
    return u8(ARRAY_SINGLE_PRIMITIVE) + i32(obj_id) + i32(len(values)) + u8(PT_SINGLE) + b"".join(f32(v) for v in values)


def single_matrix(obj_id, rows):
    out = u8(BINARY_ARRAY) + i32(obj_id) + u8(RECTANGULAR) + i32(2) + i32(len(rows)) + i32(3)
    out += u8(BT_PRIMITIVE) + u8(PT_SINGLE)
    for row in rows:
        assert len(row) == 3
        out += b"".join(f32(v) for v in row)
    return out


def message_end():
    return u8(MESSAGE_END)


def slot_stream(slot, types, positions, rotations, scale, texture, library_name=LIBRARY, inline=False):
    members = [(SLOT_MEMBERS[0], BT_PRIMITIVE_ARRAY, PT_INT32)] + [
        (m, BT_PRIMITIVE_ARRAY, PT_SINGLE) for m in SLOT_MEMBERS[1:]
    ]
    arrays = [int32_array(3, types)] + [
        single_array(4 + i, values) for i, values in enumerate([positions, rotations, scale, texture])
    ]
    out = header() + library(library_name) + class_record("EditorSlot%dData" % slot, members)
    if inline:
        out += b"".join(arrays)
    else:
        out += b"".join(member_reference(3 + i) for i in range(5)) + b"".join(arrays)
    return out + message_end()


# Two parts; raw bit patterns pin NaN payloads, negative zero, a denormal
# and an infinity.
TWO_TYPES = [4, -2]
TWO_POSITIONS = [1.5, 0x80000000, 2.25, -1.0, 0.5, 100.0]
TWO_ROTATIONS = [0.0, 90.0, 359.5, 0x7FC00001, 180.0, -45.0]
TWO_SCALE = [1.0, 1.0, 1.0, 0.5, 0x00000001, 0x7F800000]
TWO_TEXTURE = [1.0, 0.0, 0.25, 0.2, 0.4, 0xFFBFFFFF]


def canvas_stream():
    members = [("savedCubeData", BT_PRIMITIVE_ARRAY, PT_SINGLE), ("savedWidth", BT_PRIMITIVE, PT_SINGLE),
               ("savedHeight", BT_PRIMITIVE, PT_SINGLE)]
    cells = [0.0, 1.0, 1.0, 1.0, 1.0, 1.0, 1.0, 0.5, 0x80000000, 0x7FC00000]
    return (header() + library(LIBRARY) + class_record("LevelPaint2_2Data", members) + member_reference(3) +
            f32(2.0) + f32(1.0) + single_array(3, cells) + message_end())


def picture_stream():
    members = [("cubesColor", BT_SYSTEM_CLASS, "System.Single[,]")]
    rows = [[1.0, 1.0, 1.0], [0.25, 0x80000000, 0x7FC00002]]
    return (header() + library(LIBRARY) + class_record("LevelPaintCBN_1DataScript", members) + member_reference(3) +
            single_matrix(3, rows) + message_end())


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "data", "nrbf")
    os.makedirs(root, exist_ok=True)
    two = (TWO_TYPES, TWO_POSITIONS, TWO_ROTATIONS, TWO_SCALE, TWO_TEXTURE)
    files = {
        "slot1_empty.nrbf": slot_stream(1, [], [], [], [], []),
        "slot1_two_parts.nrbf": slot_stream(1, *two),
        "slot1_two_parts_inline.nrbf": slot_stream(1, *two, inline=True),
        "slot2_two_parts.nrbf": slot_stream(2, *two),
        "slot1_long_library.nrbf": slot_stream(1, [], [], [], [], [], library_name="M" * 300),
        "canvas_two_cells.nrbf": canvas_stream(),
        "picture_two_rows.nrbf": picture_stream(),
    }
    # Sizes the record layout fixes: 215 bytes plus the library string for an
    # empty slot-1 record, 52 more per part.
    lib = len(lps(LIBRARY))
    assert len(files["slot1_empty.nrbf"]) == 215 + lib
    assert len(files["slot1_two_parts.nrbf"]) == 215 + lib + 2 * 52
    assert len(files["slot1_long_library.nrbf"]) == 215 + 2 + 300
    for name, data in files.items():
        with open(os.path.join(root, name), "wb") as f:
            f.write(data)
        print("%-30s %5d bytes" % (name, len(data)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
