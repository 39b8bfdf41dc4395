# The browser build (under emcmake): no window library, no libcurl, no tests or benchmarks, the packages
# linked in. The libraries are built once and linked into both the headless game for node and the page.
set(MIRLOX_WINDOW OFF CACHE BOOL "" FORCE)
set(MIRLOX_BENCHMARKS OFF CACHE BOOL "" FORCE)
set(BUILD_TESTING OFF CACHE BOOL "" FORCE)
# Where the headless game (headless/mirlox.js) and the page (site/) go.
set(MIRLOX_WEB_OUTPUT ${CMAKE_BINARY_DIR} CACHE PATH "Folder that receives headless/ and site/")

# One optimised configuration, at -O2 for the compile and for the link's wasm optimiser.
set(CMAKE_BUILD_TYPE Release)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O2")

# The episodes' compile-time checks of their content take more steps than clang allows by default.
add_compile_options(-fconstexpr-steps=4000000 -fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)

# Debian's JSON library, seen through a folder that holds only it: its own target would put the whole of
# /usr/include (the desktop's C library) ahead of the browser's.
if(NOT nlohmann_json_DIR)
    set(nlohmann_json_DIR /usr/share/cmake/nlohmann_json)
endif()
find_package(nlohmann_json 3 REQUIRED)
get_filename_component(json_include "${nlohmann_json_DIR}/../../../include/nlohmann" ABSOLUTE)
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/json-include)
file(CREATE_LINK "${json_include}" "${CMAKE_BINARY_DIR}/json-include/nlohmann" SYMBOLIC)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${CMAKE_BINARY_DIR}/json-include)
