# Compiles a folder of src/ as the next layer of the game.
#
# src/ itself is on nobody's include path. Each layer publishes a directory that holds one link, to its own folder,
# and inherits those of the layers declared before it. An include that goes against the order does not compile.
function(tresk_layer folder)
    set(target tresk_${folder})
    set(published ${PROJECT_BINARY_DIR}/include/${folder})
    file(MAKE_DIRECTORY ${published})
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${published}/${folder} SYMBOLIC)

    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(NOT sources MATCHES "\\.cpp")
        set(sources ${PROJECT_BINARY_DIR}/empty.cpp)
        file(CONFIGURE OUTPUT ${sources} CONTENT "")
    endif()
    add_library(${target} OBJECT ${sources})
    target_include_directories(${target} PUBLIC ${published})
    target_link_libraries(${target} PUBLIC ${TRESK_LAYERS})
    set(TRESK_LAYERS ${TRESK_LAYERS} ${target} PARENT_SCOPE)
endfunction()
