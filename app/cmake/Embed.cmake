# SPDX-License-Identifier: MIT
# Writes a C++ source that holds the bytes of a file as a named array.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DSYMBOL=Name -P Embed.cmake
file(READ "${INPUT}" HEX HEX)
string(LENGTH "${HEX}" HEX_LENGTH)
math(EXPR SIZE "${HEX_LENGTH} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," BYTES "${HEX}")
string(REGEX REPLACE "(0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,0x..,)" "\\1\n" BYTES "${BYTES}")
file(WRITE "${OUTPUT}.tmp"
"// Generated from ${INPUT}; do not edit.\n#include <cstddef>\n\n"
"extern const unsigned char ${SYMBOL}[];\nextern const size_t ${SYMBOL}Size;\n\n"
"const unsigned char ${SYMBOL}[] = {\n${BYTES}0};\nconst size_t ${SYMBOL}Size = ${SIZE};\n")
file(COPY_FILE "${OUTPUT}.tmp" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.tmp")
