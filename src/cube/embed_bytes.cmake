# cmake -DINPUT=file -DOUTPUT=file.cpp -DNAME=symbol -P embed_bytes.cmake
# Writes the bytes of INPUT as a C++ array velquist::cube::NAME and its size
# NAME##Size, so that a data file is built into the program.
file(READ ${INPUT} hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
file(WRITE ${OUTPUT}.tmp
  "// Made at build time from ${NAME}'s data file; do not edit.\n"
  "#include <cstddef>\n"
  "namespace velquist::cube {\n"
  "extern const unsigned char ${NAME}[];\n"
  "extern const size_t ${NAME}Size;\n"
  "const unsigned char ${NAME}[] = {\n${bytes}0};\n"
  "const size_t ${NAME}Size = ${size};\n"
  "}  // namespace velquist::cube\n")
file(RENAME ${OUTPUT}.tmp ${OUTPUT})
