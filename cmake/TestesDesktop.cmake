# Tests that drive the built program under Xvfb as a desktop user does. They take an
# ordinary build, the one users install: a sanitized test build names the ordinary
# build's folder in QUARVEL_PROGRAMA (tools/setup.sh test does). One runs at a time,
# as xvfb-run picks its display without a lock.
set(QUARVEL_PROGRAMA ${CMAKE_BINARY_DIR} CACHE PATH
    "Build folder whose program the desktop tests install and drive")

add_test(NAME instalacao COMMAND ${PROJECT_SOURCE_DIR}/tools/testar_instalacao.sh ${QUARVEL_PROGRAMA})
add_test(NAME salvar_figura COMMAND ${PROJECT_SOURCE_DIR}/tools/testar_salvar_figura.sh ${QUARVEL_PROGRAMA})
# A screen that changes while the program runs (xrandr).
add_test(NAME mudanca_de_tela COMMAND ${PROJECT_SOURCE_DIR}/tools/testar_mudanca_de_tela.sh ${QUARVEL_PROGRAMA})
# The launcher's frame under a real window manager (openbox).
add_test(NAME moldura_openbox COMMAND ${PROJECT_SOURCE_DIR}/tools/testar_moldura_openbox.sh ${QUARVEL_PROGRAMA})
set_tests_properties(instalacao salvar_figura mudanca_de_tela moldura_openbox PROPERTIES TIMEOUT 300 RESOURCE_LOCK xvfb)
