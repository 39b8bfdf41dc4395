# Fills the site folder around the built mirlox.js and mirlox.wasm: the page's own files, the art's pictures
# in art/, DejaVu Sans from the machine (shipped as the page's web font), and the service worker with the
# build's hash in its cache name and the pictures in its list.
#   cmake -DPAGE=src/platform_web/page -DSITE=build/web/site -DART=data/art -P web_site.cmake
foreach(var PAGE SITE ART)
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

foreach(face DejaVuSans.ttf DejaVuSans-Bold.ttf)
    set(font /usr/share/fonts/truetype/dejavu/${face})
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "web_site: ${font} is missing (Debian's fonts-dejavu-core; scripts/web-deps installs it)")
    endif()
    file(COPY ${font} DESTINATION ${SITE})
endforeach()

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
    string(APPEND artList ",\n             'art/${p}'")
endforeach()
file(READ ${PAGE}/sw.js worker)
string(SHA256 buildHash "${digest}${worker}")
string(SUBSTRING ${buildHash} 0 16 buildHash)
string(REPLACE "@BUILD_HASH@" ${buildHash} worker "${worker}")
string(REPLACE "/*@ART_FILES@*/" "${artList}" worker "${worker}")
file(WRITE ${SITE}/sw.js "${worker}")
