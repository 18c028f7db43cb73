# Fails when a source or header under src/ includes a file through a path that
# climbs out of its folder ("../window/MainWindow.h"): such an include would
# reach a layer through the file system instead of the include roots that
# keep the layers apart. Run by the build (target include_checks) with
# -DROOT=<the project's folder>.
file(GLOB_RECURSE files "${ROOT}/src/*.h" "${ROOT}/src/*.cpp")
set(found "")
foreach(file IN LISTS files)
    file(STRINGS "${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<][^\">]*\\.\\./")
    foreach(line IN LISTS lines)
        file(RELATIVE_PATH relative "${ROOT}" "${file}")
        string(APPEND found "  ${relative}: ${line}\n")
    endforeach()
endforeach()
if(found)
    message(FATAL_ERROR "Includes that climb out of their folder (include through the layer's root, "
                        "\"layer/File.h\", instead):\n${found}")
endif()
