#!/usr/bin/env python3
"""Reads one binary remoting stream ([MS-NRBF]) and prints its root object as JSON.

Written from the published format, record by record (serialization header,
binary library, the class records with and without member types, class with
id, member reference, object null and its runs, binary object string, member
primitive typed, the three single arrays, binary array and message end),
without using the game's own reader, so that the game's files can be checked
by a second, independent decoder.

    python3 tools/nrbf_read.py FILE            members as JSON
    python3 tools/nrbf_read.py --bits FILE     Single and Double values as their bit patterns ("0x3f800000")

Prints {"library": ..., "class": ..., "members": {...}}; a two-dimensional
array is a list of rows. Exits with status 1 and a message on stderr for a
stream that breaks the format (cut short, an unknown record or type, a
reference to no object, bytes after the message end).
"""

import json
import struct
import sys

# Record types (2.1.2.1 RecordTypeEnumeration).
HEADER = 0
CLASS_WITH_ID = 1
SYSTEM_CLASS_WITH_MEMBERS = 2
CLASS_WITH_MEMBERS = 3
SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES = 4
CLASS_WITH_MEMBERS_AND_TYPES = 5
BINARY_OBJECT_STRING = 6
BINARY_ARRAY = 7
MEMBER_PRIMITIVE_TYPED = 8
MEMBER_REFERENCE = 9
OBJECT_NULL = 10
MESSAGE_END = 11
BINARY_LIBRARY = 12
OBJECT_NULL_MULTIPLE_256 = 13
OBJECT_NULL_MULTIPLE = 14
ARRAY_SINGLE_PRIMITIVE = 15
ARRAY_SINGLE_OBJECT = 16
ARRAY_SINGLE_STRING = 17

# Binary types (2.1.2.2 BinaryTypeEnumeration).
BT_PRIMITIVE, BT_STRING, BT_OBJECT, BT_SYSTEM_CLASS, BT_CLASS, BT_OBJECT_ARRAY, BT_STRING_ARRAY, BT_PRIMITIVE_ARRAY = range(8)

# Primitive types (2.1.2.3 PrimitiveTypeEnumeration): struct format and size.
PRIMITIVES = {
    1: ("<?", 1),   # Boolean
    2: ("<B", 1),   # Byte
    6: ("<d", 8),   # Double
    7: ("<h", 2),   # Int16
    8: ("<i", 4),   # Int32
    9: ("<q", 8),   # Int64
    10: ("<b", 1),  # SByte
    11: ("<f", 4),  # Single
    12: ("<q", 8),  # TimeSpan
    13: ("<Q", 8),  # DateTime
    14: ("<H", 2),  # UInt16
    15: ("<I", 4),  # UInt32
    16: ("<Q", 8),  # UInt64
}
PT_CHAR, PT_DECIMAL, PT_SINGLE, PT_DOUBLE, PT_STRING = 3, 5, 11, 6, 18

# Binary array types (2.4.1.1 BinaryArrayTypeEnumeration).
ARRAY_SINGLE, ARRAY_JAGGED, ARRAY_RECTANGULAR, ARRAY_SINGLE_OFFSET, ARRAY_JAGGED_OFFSET, ARRAY_RECTANGULAR_OFFSET = range(6)


class FormatError(Exception):
    pass


class Reference:
    def __init__(self, ref):
        self.ref = ref


class Stream:
    def __init__(self, data, bits):
        self.data = data
        self.pos = 0
        self.bits = bits
        self.objects = {}
        self.classes = {}  # object id -> (name, member names, member types or None)
        self.libraries = {}

    def take(self, n):
        if n < 0 or self.pos + n > len(self.data):
            raise FormatError("cut short at byte %d (%d more wanted)" % (self.pos, n))
        chunk = self.data[self.pos:self.pos + n]
        self.pos += n
        return chunk

    def u8(self):
        return self.take(1)[0]

    def i32(self):
        return struct.unpack("<i", self.take(4))[0]

    def count(self, what):
        n = self.i32()
        if n < 0:
            raise FormatError("negative %s %d" % (what, n))
        return n

    def string(self):
        # 2.1.1.6 LengthPrefixedString: the length in 7-bit groups, lowest first, at most 5 bytes.
        length, shift = 0, 0
        for i in range(5):
            b = self.u8()
            length |= (b & 0x7F) << shift
            shift += 7
            if not b & 0x80:
                break
            if i == 4:
                raise FormatError("a string length of more than five bytes")
        return self.take(length).decode("utf-8")

    def primitive(self, kind):
        if kind == PT_STRING or kind == PT_DECIMAL:
            return self.string()
        if kind == PT_CHAR:
            first = self.data[self.pos] if self.pos < len(self.data) else 0
            width = 1 if first < 0x80 else 2 if first < 0xE0 else 3 if first < 0xF0 else 4
            return self.take(width).decode("utf-8")
        if kind not in PRIMITIVES:
            raise FormatError("unknown primitive type %d" % kind)
        fmt, size = PRIMITIVES[kind]
        raw = self.take(size)
        if self.bits and kind == PT_SINGLE:
            return "0x%08x" % struct.unpack("<I", raw)[0]
        if self.bits and kind == PT_DOUBLE:
            return "0x%016x" % struct.unpack("<Q", raw)[0]
        value = struct.unpack(fmt, raw)[0]
        if isinstance(value, float) and value != value:
            return "NaN"
        if isinstance(value, float) and value in (float("inf"), float("-inf")):
            return "Infinity" if value > 0 else "-Infinity"
        return value

    def additional_info(self, binary_type):
        if binary_type in (BT_PRIMITIVE, BT_PRIMITIVE_ARRAY):
            return self.u8()
        if binary_type == BT_SYSTEM_CLASS:
            return self.string()
        if binary_type == BT_CLASS:
            return (self.string(), self.i32())
        if binary_type in (BT_STRING, BT_OBJECT, BT_OBJECT_ARRAY, BT_STRING_ARRAY):
            return None
        raise FormatError("unknown binary type %d" % binary_type)

    def class_info(self):
        object_id = self.i32()
        name = self.string()
        n = self.count("member count")
        return object_id, name, [self.string() for _ in range(n)]

    def member_types(self, n):
        kinds = [self.u8() for _ in range(n)]
        return [(k, self.additional_info(k)) for k in kinds]

    def values(self, members, types):
        out = {}
        for i, name in enumerate(members):
            if types is not None and types[i][0] == BT_PRIMITIVE:
                out[name] = self.primitive(types[i][1])
            else:
                out[name] = self.record(inside=True)
        return out

    def element_values(self, length, kind, info):
        if kind == BT_PRIMITIVE:
            return [self.primitive(info) for _ in range(length)]
        items = []
        while len(items) < length:
            value = self.record(inside=True)
            if isinstance(value, tuple) and value[0] == "nulls":
                items.extend([None] * value[1])
            else:
                items.append(value)
        if len(items) != length:
            raise FormatError("a null run beyond the array's end")
        return items

    def record(self, inside=False):
        kind = self.u8()
        if kind == BINARY_LIBRARY:
            library_id = self.i32()
            self.libraries[library_id] = self.string()
            return self.record(inside)
        if kind in (CLASS_WITH_MEMBERS_AND_TYPES, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES, CLASS_WITH_MEMBERS,
                    SYSTEM_CLASS_WITH_MEMBERS):
            object_id, name, members = self.class_info()
            typed = kind in (CLASS_WITH_MEMBERS_AND_TYPES, SYSTEM_CLASS_WITH_MEMBERS_AND_TYPES)
            types = self.member_types(len(members)) if typed else None
            library = None
            if kind in (CLASS_WITH_MEMBERS_AND_TYPES, CLASS_WITH_MEMBERS):
                library = self.i32()
                if library not in self.libraries:
                    raise FormatError("class %s names library %d, which the stream has not given" % (name, library))
            self.classes[object_id] = (name, members, types, library)
            obj = {"class": name, "library": self.libraries.get(library), "members": self.values(members, types)}
            self.objects[object_id] = obj
            return obj
        if kind == CLASS_WITH_ID:
            object_id = self.i32()
            metadata = self.i32()
            if metadata not in self.classes:
                raise FormatError("class with id names metadata %d, which the stream has not given" % metadata)
            name, members, types, library = self.classes[metadata]
            obj = {"class": name, "library": self.libraries.get(library), "members": self.values(members, types)}
            self.objects[object_id] = obj
            return obj
        if kind == BINARY_OBJECT_STRING:
            object_id = self.i32()
            self.objects[object_id] = self.string()
            return self.objects[object_id]
        if kind == MEMBER_PRIMITIVE_TYPED:
            return self.primitive(self.u8())
        if kind == MEMBER_REFERENCE:
            return Reference(self.i32())
        if kind == OBJECT_NULL:
            return None
        if kind == OBJECT_NULL_MULTIPLE_256:
            return ("nulls", self.u8())
        if kind == OBJECT_NULL_MULTIPLE:
            return ("nulls", self.count("null count"))
        if kind == ARRAY_SINGLE_PRIMITIVE:
            object_id = self.i32()
            length = self.count("array length")
            element = self.u8()
            self.objects[object_id] = [self.primitive(element) for _ in range(length)]
            return self.objects[object_id]
        if kind in (ARRAY_SINGLE_OBJECT, ARRAY_SINGLE_STRING):
            object_id = self.i32()
            length = self.count("array length")
            self.objects[object_id] = self.element_values(length, BT_OBJECT, None)
            return self.objects[object_id]
        if kind == BINARY_ARRAY:
            object_id = self.i32()
            shape = self.u8()
            rank = self.count("array rank")
            lengths = [self.count("array length") for _ in range(rank)]
            if shape in (ARRAY_SINGLE_OFFSET, ARRAY_JAGGED_OFFSET, ARRAY_RECTANGULAR_OFFSET):
                [self.i32() for _ in range(rank)]
            elif shape not in (ARRAY_SINGLE, ARRAY_JAGGED, ARRAY_RECTANGULAR):
                raise FormatError("unknown binary array type %d" % shape)
            element = self.u8()
            info = self.additional_info(element)
            total = 1
            for n in lengths:
                total *= n
            flat = self.element_values(total, element, info)
            self.objects[object_id] = shaped(flat, lengths)
            return self.objects[object_id]
        if kind == HEADER and not inside:
            raise FormatError("a second header")
        if kind == MESSAGE_END:
            return ("end",)
        raise FormatError("unknown record type %d at byte %d" % (kind, self.pos - 1))


def shaped(flat, lengths):
    if len(lengths) <= 1:
        return flat
    step = len(flat) // lengths[0] if lengths[0] else 0
    return [shaped(flat[i * step:(i + 1) * step], lengths[1:]) for i in range(lengths[0])]


def resolve(value, objects, seen=()):
    if isinstance(value, Reference):
        if value.ref not in objects:
            raise FormatError("a reference to object %d, which the stream has not given" % value.ref)
        if value.ref in seen:
            return {"ref": value.ref}
        return resolve(objects[value.ref], objects, seen + (value.ref,))
    if isinstance(value, dict):
        return {k: resolve(v, objects, seen) for k, v in value.items()}
    if isinstance(value, list):
        return [resolve(v, objects, seen) for v in value]
    return value


def read(data, bits=False):
    s = Stream(data, bits)
    if s.u8() != HEADER:
        raise FormatError("no serialization header")
    root_id = s.i32()
    s.i32()  # header id
    major, minor = s.i32(), s.i32()
    if (major, minor) != (1, 0):
        raise FormatError("version %d.%d, not 1.0" % (major, minor))
    while True:
        r = s.record()
        if isinstance(r, tuple) and r[0] == "end":
            break
    if s.pos != len(data):
        raise FormatError("%d bytes after the message end" % (len(data) - s.pos))
    if root_id not in s.objects:
        raise FormatError("the root object %d is not in the stream" % root_id)
    return resolve(s.objects[root_id], s.objects)


def main(argv):
    bits = "--bits" in argv
    files = [a for a in argv[1:] if a != "--bits"]
    if len(files) != 1:
        sys.stderr.write(__doc__)
        return 2
    with open(files[0], "rb") as f:
        data = f.read()
    try:
        root = read(data, bits)
    except FormatError as e:
        sys.stderr.write("nrbf_read: %s: %s\n" % (files[0], e))
        return 1
    json.dump(root, sys.stdout, indent=1)
    sys.stdout.write("\n")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
