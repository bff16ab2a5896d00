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

  run("configuring the consumer" ${CMAKE_COMMAND} -S ${SOURCE_DIR}/Tests/Package/Consumer
      -B ${WORK_DIR}/consumer ${compilers} -DCMAKE_PREFIX_PATH=${prefix}
      "-DCMAKE_EXE_LINKER_FLAGS=${LINK_FLAGS}")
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

  # The embedding example: the console made, converted, started and fed frames and input.
  file(COPY ${prefix}/share/KWindow/Sample/ DESTINATION ${WORK_DIR}/embedded-game)
  run("running the embedding example" ${WORK_DIR}/consumer/kwindow-embedding ${WORK_DIR}/embedded-game)
  if(NOT out MATCHES "embedding: the last frame drew [1-9][0-9]* canvas operation")
    message(FATAL_ERROR "the embedding example printed: ${out}")
  endif()

  # The installed host runs the sample game folder installed beside it, with the installed
  # module (../lib/libKWindow.so), when no game folder is given.
  if(NOT EXISTS ${prefix}/share/KWindow/Sample/Sample.scenario)
    message(FATAL_ERROR "not installed: the sample game folder (share/KWindow/Sample)")
  endif()
  execute_process(COMMAND ${prefix}/bin/kwindow-host --out ${WORK_DIR}/host-out --convert
    WORKING_DIRECTORY ${WORK_DIR} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT code EQUAL 0 OR NOT out MATCHES "scenario done" OR NOT EXISTS ${WORK_DIR}/host-out/login.png)
    message(FATAL_ERROR "the installed host did not run the installed sample (${code}):\n${out}\n${err}")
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
