/* Converts the close-response example to XML and checks the result's size. */
#include <lortex.h>
#include <stdio.h>

int main(void) {
  static const uint8_t pdu[] = {0x76, 0x05, 0x01, 0x02, 0x03, 0x04, 0x62, 0x00, 0x62, 0x00, 0x72,
                                0x65, 0x00, 0x00, 0x02, 0x01, 0x71, 0x01, 0x63, 0xBB, 0xB5, 0x00};
  TLortexStatus status;
  /* Starts as NULL so that the release below gets a defined handle even if the conversion never
     sets one. */
  TLortexBuffer xml = NULL;
  const uint16_t* version = LortexVersion();
  PduToXml(pdu, (int32_t)sizeof pdu, &xml, &status);
  /* The error kind is tested first, so a failed conversion skips the size query. */
  const int ok = status.ErrorKind == LORTEX_NO_ERROR && LortexBufferSize(xml) == 264 &&
                 version[0] == 'S' && version[4] == '3';
  LortexReleaseBuffer(&xml);
  printf("%s\n", ok ? "consumer: ok" : "consumer: FAILED");
  /* The exit code lets a calling script detect a failure. */
  return ok ? 0 : 1;
}
