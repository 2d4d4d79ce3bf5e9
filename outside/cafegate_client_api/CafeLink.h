// The internet-cafe gateway client, imported by name.
#pragma once

// Asks the gateway at address for the cafe level. *answerLength holds the
// answer buffer's capacity on entry and the answer's length on return, which
// a gateway may report larger than what it wrote. 0 on success.
extern "C" int CAFELINK_api_req_netbar_lv(int timeoutSeconds, int port, const char* address,
                                          unsigned char* answer, int* answerLength, unsigned char* extra,
                                          int extraLength);
