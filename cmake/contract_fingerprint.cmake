# cmake -DSOURCE_DIR=src -DROOTS="a.h;b.h" -DSETTINGS="..." -DOUTPUT=file.h -P contract_fingerprint.cmake
#
# Writes a header with a fingerprint of the module contract: the text of ROOTS and of every header they
# include with quotes, found beside the including file or under SOURCE_DIR, and the build's SETTINGS. The
# header is rewritten only when its text would change, so an edit outside the contract rebuilds nothing.
cmake_minimum_required(VERSION 3.25)
set(pending ${ROOTS})
set(seen)
while(pending)
    list(POP_FRONT pending header)
    if(header IN_LIST seen)
        continue()
    endif()
    list(APPEND seen ${header})
    file(STRINGS ${SOURCE_DIR}/${header} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+\"")
    get_filename_component(folder ${header} DIRECTORY)
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        set(found)
        foreach(candidate "${folder}/${included}" "${included}")
            cmake_path(NORMAL_PATH candidate)
            string(REGEX REPLACE "^/" "" candidate "${candidate}")
            if(NOT found AND EXISTS ${SOURCE_DIR}/${candidate} AND NOT IS_DIRECTORY ${SOURCE_DIR}/${candidate})
                set(found ${candidate})
            endif()
        endforeach()
        if(found)
            list(APPEND pending ${found})
        endif()
    endforeach()
endwhile()

list(SORT seen)
set(text "${SETTINGS}\n")
foreach(header IN LISTS seen)
    file(READ ${SOURCE_DIR}/${header} body)
    string(APPEND text "${header}\n${body}\n")
endforeach()
string(SHA256 digest "${text}")
string(SUBSTRING ${digest} 0 16 fingerprint)

list(JOIN seen "\n//   " listed)
set(header_text "#pragma once
// Made by the build (cmake/contract_fingerprint.cmake): a fingerprint of the module contract, from the build's
// settings (${SETTINGS}) and the text of
//   ${listed}
#define MIRLOX_CONTRACT_TEXT 0x${fingerprint}ull
")
set(old_text)
if(EXISTS ${OUTPUT})
    file(READ ${OUTPUT} old_text)
endif()
if(NOT old_text STREQUAL header_text)
    file(WRITE ${OUTPUT} "${header_text}")
endif()
