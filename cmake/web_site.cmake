# Fills the site folder around the built mirlox.js and mirlox.wasm: the page's own files, the art's pictures
# in art/, DejaVu Sans from the machine cut to the game's own characters (shipped as the page's web font), the
# service worker with the build's hash in its cache name and the pictures in its list, and each file's
# brotli and gzip encodings beside it.
#   cmake -DPAGE=src/platform_web/page -DSITE=build/web/site -DART=data/art -DSOURCE=. -P web_site.cmake
foreach(var PAGE SITE ART SOURCE)
    if(NOT DEFINED ${var})
        message(FATAL_ERROR "web_site: -D${var}=... is missing")
    endif()
endforeach()

file(GLOB pageFiles ${PAGE}/*)
list(FILTER pageFiles EXCLUDE REGEX "/sw\\.js$")
file(COPY ${pageFiles} DESTINATION ${SITE})

# The pictures alone: the manifests are in the build. A picture taken out of the art goes from the site too.
file(REMOVE_RECURSE ${SITE}/art)
file(GLOB_RECURSE pictures RELATIVE ${ART} ${ART}/*.svg)
list(SORT pictures)
foreach(p ${pictures})
    get_filename_component(dir ${p} DIRECTORY)
    file(COPY ${ART}/${p} DESTINATION ${SITE}/art/${dir})
endforeach()

set(fonts /usr/share/fonts/truetype/dejavu)
foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
    if(NOT EXISTS ${fonts}/${face})
        message(FATAL_ERROR "web_site: ${fonts}/${face} is missing (Debian's fonts-dejavu-core; scripts/web-deps installs it)")
    endif()
endforeach()
find_program(pyftsubset pyftsubset)
if(NOT pyftsubset)
    message(FATAL_ERROR "web_site: pyftsubset is missing (Debian's fonttools; scripts/web-deps installs it)")
endif()
execute_process(COMMAND python3 ${SOURCE}/cmake/web_font_subset.py ${SOURCE} ${fonts} ${SITE} COMMAND_ERROR_IS_FATAL ANY)

# The splash's progress bar counts the bytes of what the main menu waits for against their sum.
set(firstBytes 0)
foreach(f mirlox.js mirlox.wasm DejaVuSans.ttf DejaVuSans-Bold.ttf)
    file(SIZE ${SITE}/${f} n)
    math(EXPR firstBytes "${firstBytes} + ${n}")
endforeach()
file(READ ${SITE}/index.html html)
string(REPLACE "@FIRST_BYTES@" ${firstBytes} html "${html}")
file(WRITE ${SITE}/index.html "${html}")

# One hash over everything the worker caches: any changed file gives a new cache.
set(digest "")
foreach(f index.html saves.js page.js mirlox.js mirlox.wasm manifest.webmanifest DejaVuSans.ttf DejaVuSans-Bold.ttf)
    file(SHA256 ${SITE}/${f} h)
    string(APPEND digest ${h})
endforeach()
set(artList "")
foreach(p ${pictures})
    file(SHA256 ${ART}/${p} h)
    string(APPEND digest ${p}${h})
    if(artList)
        string(APPEND artList ",\n                ")
    endif()
    string(APPEND artList "'art/${p}'")
endforeach()
file(READ ${PAGE}/sw.js worker)
string(SHA256 buildHash "${digest}${worker}")
string(SUBSTRING ${buildHash} 0 16 buildHash)
string(REPLACE "@BUILD_HASH@" ${buildHash} worker "${worker}")
string(REPLACE "/*@ART_FILES@*/" "${artList}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")

find_program(node NAMES node nodejs REQUIRED)
execute_process(COMMAND ${node} ${SOURCE}/cmake/web_precompress.js ${SITE} COMMAND_ERROR_IS_FATAL ANY)
