# Certificates for the loopback HTTPS servers of the tests and the local servers, made once per
# build tree with the openssl command: a test CA, a server certificate it signs, and a
# self-signed one, both for 127.0.0.1 and localhost; and the RSA-2048 key pair with which the
# local game server signs its answers (the client gets the public half as
# "rsa/public_key.txt" in its resource root). Nothing of it is committed.
find_program(OPENSSL_PROGRAM openssl REQUIRED)
set(TEST_CERT_DIR ${CMAKE_BINARY_DIR}/test-certificates)

function(client_test_openssl)
  execute_process(COMMAND ${OPENSSL_PROGRAM} ${ARGN}
                  WORKING_DIRECTORY ${TEST_CERT_DIR}
                  RESULT_VARIABLE _rc OUTPUT_QUIET ERROR_VARIABLE _err)
  if(NOT _rc EQUAL 0)
    message(FATAL_ERROR "openssl ${ARGN} failed: ${_err}")
  endif()
endfunction()

if(NOT EXISTS ${TEST_CERT_DIR}/selfsigned.pem)
  file(MAKE_DIRECTORY ${TEST_CERT_DIR})
  file(WRITE ${TEST_CERT_DIR}/server.ext
       "basicConstraints=CA:FALSE\nsubjectAltName=IP:127.0.0.1,DNS:localhost\n")
  client_test_openssl(req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
                      -keyout ca.key -out ca.pem -days 3650 -subj "/CN=Loopback Test CA"
                      -addext "basicConstraints=critical,CA:TRUE"
                      -addext "keyUsage=critical,keyCertSign,cRLSign")
  client_test_openssl(req -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
                      -keyout server.key -out server.csr -subj "/CN=127.0.0.1")
  client_test_openssl(x509 -req -in server.csr -CA ca.pem -CAkey ca.key -CAcreateserial
                      -out server.pem -days 3650 -extfile server.ext)
  client_test_openssl(req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes
                      -keyout selfsigned.key -out selfsigned.pem -days 3650 -subj "/CN=127.0.0.1"
                      -addext "subjectAltName=IP:127.0.0.1,DNS:localhost")
endif()

if(NOT EXISTS ${TEST_CERT_DIR}/answer_signing_public.pem)
  file(MAKE_DIRECTORY ${TEST_CERT_DIR})
  client_test_openssl(genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048
                      -out answer_signing_private.pem)
  client_test_openssl(pkey -in answer_signing_private.pem -pubout -out answer_signing_public.pem)
endif()
# The public half where a client resource root expects it, for runs and tests against the local
# game server: <build>/test-certificates/resources/rsa/public_key.txt.
configure_file(${TEST_CERT_DIR}/answer_signing_public.pem ${TEST_CERT_DIR}/resources/rsa/public_key.txt COPYONLY)
