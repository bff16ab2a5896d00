# The project as a package, run by ctest as `cmake -P`:
#   STEP=install: `cmake --install` of the build into a fresh prefix, then a consumer project
#     that find_package(KWindow) builds against it and runs; the installed host runs the sample.
#   STEP=embed: a project that add_subdirectory's KWindow configures with its targets.
# Arguments: STEP, SOURCE_DIR, BUILD_DIR, WORK_DIR, GENERATOR, C_COMPILER, CXX_COMPILER,
# LINK_FLAGS (the sanitizer runtime of a sanitizer build).

function(run what)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${what} failed (${code}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR})
set(compilers -G ${GENERATOR} -DCMAKE_C_COMPILER=${C_COMPILER} -DCMAKE_CXX_COMPILER=${CXX_COMPILER})

if(STEP STREQUAL "install")
  set(prefix ${WORK_DIR}/prefix)
  run("cmake --install" ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix})
  foreach(file include/KWindow/KConsoleWnd.h lib/libKWindow.so lib/libCore.so lib/libEngine.so lib/libWin32.so lib/libWin32Xml.so lib/libWin32Net.so
               bin/kwindow-host include/KWindow/KtWnd.h include/KWindow/Core.h
               include/KWindow/NativeManifest.def lib/cmake/KWindow/KWindowConfig.cmake)
    if(NOT EXISTS ${prefix}/${file})
      message(FATAL_ERROR "not installed: ${file}")
    endif()
  endforeach()

  # The program of docs/embedding.md, exactly as the page holds it: its one C++ code block.
  file(READ ${SOURCE_DIR}/docs/embedding.md page)
  string(FIND "${page}" "\n```cpp\n" open)
  if(open EQUAL -1)
    message(FATAL_ERROR "docs/embedding.md holds no C++ code block")
  endif()
  math(EXPR open "${open} + 8")
  string(SUBSTRING "${page}" ${open} -1 rest)
  string(FIND "${rest}" "\n```\n" close)
  if(close EQUAL -1)
    message(FATAL_ERROR "the C++ code block of docs/embedding.md does not end")
  endif()
  math(EXPR close "${close} + 1")
  string(SUBSTRING "${rest}" 0 ${close} program)
  string(SUBSTRING "${rest}" ${close} -1 after)
  string(FIND "${after}" "\n```cpp\n" second)
  if(NOT second EQUAL -1)
    message(FATAL_ERROR "docs/embedding.md holds more than one C++ code block; its program is one")
  endif()
  file(WRITE ${WORK_DIR}/embedding.cpp "${program}")

  run("configuring the consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/Tests/Package/Consumer
      -B ${WORK_DIR}/consumer ${compilers} -DCMAKE_PREFIX_PATH=${prefix}
      "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}" -DKWINDOW_EMBEDDING_SOURCE=${WORK_DIR}/embedding.cpp)
  run("building the consumer" ${CMAKE_COMMAND} --build ${WORK_DIR}/consumer)
  run("running the consumer" ${WORK_DIR}/consumer/kwindow-consumer)
  if(NOT out MATCHES "consumer: Level=42 Name=Lumen")
    message(FATAL_ERROR "the consumer printed: ${out}")
  endif()
  run("reading the consumer's libraries" ldd ${WORK_DIR}/consumer/kwindow-consumer)
  string(FIND "${out}" "libKWindow.so => ${prefix}/lib/libKWindow.so" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the consumer does not load the installed libKWindow.so:\n${out}")
  endif()

  # The embedding example: the console made, converted, started and fed frames and input, on a
  # game folder named relative to the working folder; its log reaches the standard error.
  file(COPY ${prefix}/share/KWindow/Sample/ DESTINATION ${WORK_DIR}/embedded-game)
  execute_process(COMMAND ${WORK_DIR}/consumer/kwindow-embedding embedded-game WORKING_DIRECTORY ${WORK_DIR}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "embedding: the last frame drew [1-9][0-9]* canvas operation")
    message(FATAL_ERROR "the embedding example failed (${code}): ${out}\n${err}")
  endif()
  if(NOT err MATCHES "Log: XMLUI - ")
    message(FATAL_ERROR "the embedding example's log did not reach the standard error:\n${err}")
  endif()
  if(err MATCHES "Missing texture")
    message(FATAL_ERROR "the embedding example did not find the sample's textures:\n${err}")
  endif()

  # The installed host runs the sample game folder installed beside it, with the installed
  # module (../lib/libKWindow.so), when no game folder is given.
  if(NOT EXISTS ${prefix}/share/KWindow/Sample/Sample.scenario)
    message(FATAL_ERROR "not installed: the sample game folder (share/KWindow/Sample)")
  endif()
  # It converts a copy of the sample in its output folder: the installation stays as installed.
  # A short scenario of its own (the whole sample is played once, by the host's tests).
  file(WRITE ${WORK_DIR}/short.scenario "frames 1\nscreenshot login\n")
  execute_process(COMMAND ${prefix}/bin/kwindow-host --out ${WORK_DIR}/host-out --convert
    --scenario ${WORK_DIR}/short.scenario
    WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "scenario done" OR NOT EXISTS ${WORK_DIR}/host-out/login.png)
    message(FATAL_ERROR "the installed host did not run the installed sample (${code}):\n${out}\n${err}")
  endif()
  if(EXISTS ${prefix}/share/KWindow/Sample/System/Interface.xdat OR NOT EXISTS ${WORK_DIR}/host-out/Sample/System/Interface.xdat)
    message(FATAL_ERROR "the installed host wrote its Interface.xdat into the installation, not into its output folder")
  endif()
  message(STATUS "installed, found, linked and run")
elseif(STEP STREQUAL "embed")
  run("configuring the embedding project" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/Tests/Package/Embedding
      -B ${WORK_DIR}/embedding ${compilers} -DKWINDOW_SOURCE=${SOURCE_DIR})
  if(NOT out MATCHES "embedding: KWindow and kwindow-host are declared")
    message(FATAL_ERROR "the embedding project printed:\n${out}")
  endif()
  message(STATUS "embedded")
else()
  message(FATAL_ERROR "unknown STEP '${STEP}'")
endif()
