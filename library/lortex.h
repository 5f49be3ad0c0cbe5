/* lortex: conversion of SML messages between their PDU bytes and XML text.
 *
 * Every outcome of a conversion comes back in the caller's TLortexStatus;
 * results are buffers owned by the library until LortexReleaseBuffer.
 *
 * Threads: any number of calls may run at the same time, each with its own
 * status record and handle variable. A result must not be released by one
 * thread while another still reads it.
 *
 * Lifetime: no handle and no pointer from LortexBufferData or LortexVersion
 * may be used after the library is unloaded; results not released by then
 * become invalid with it. */
#ifndef LORTEX_H
#define LORTEX_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#define LORTEX_CALL __cdecl
#define LORTEX_API
#elif defined(LORTEX_BUILDING)
#define LORTEX_CALL
#define LORTEX_API __attribute__((visibility("default")))
#else
#define LORTEX_CALL
#define LORTEX_API
#endif

#ifdef __cplusplus
extern "C" {
#endif

enum {
  LORTEX_NO_ERROR = 0,     /* the conversion succeeded */
  LORTEX_XML_ERROR = 1,    /* reading the XML text failed */
  LORTEX_OBJECT_ERROR = 2, /* encoding a message read from XML failed */
  LORTEX_PDU_ERROR = 3,    /* decoding the PDU bytes failed */
  LORTEX_CRC_ERROR = 4     /* a decoded message failed its CRC check */
};

/* The status record. A conversion sets ErrorKind on every outcome. It writes
 * ErrorMessage only when it reports a failure or a CRC mismatch: the text in
 * the system code page (Windows-1252 off Windows), cut to 255 bytes and ended
 * by a NUL; the bytes behind that NUL stay as the host had them. On success
 * ErrorMessage keeps whatever the host or an earlier call left in it.
 * ErrorIndex per function and outcome:
 *   PduToXml, success              PduSize + 1, at most 2147483647; unchanged
 *                                  for an empty block (PduSize 0 or below)
 *   PduToXml, LORTEX_PDU_ERROR     the bytes consumed from the start of the
 *                                  block, the N of the text's ending "at byte
 *                                  index N"; 0 for a failure without a
 *                                  position (a number out of range, an octet
 *                                  string's or list's header of the wrong
 *                                  type, no memory)
 *   PduToXml, LORTEX_CRC_ERROR     0
 *   XmlToPdu, success              unchanged
 *   XmlToPdu, LORTEX_XML_ERROR     the 0-based index in the text of the first
 *                                  character not read (in a single-byte code
 *                                  page the byte offset)
 *   XmlToPdu, LORTEX_OBJECT_ERROR  0 */
typedef struct TLortexStatus {
  int32_t ErrorKind;
  char ErrorMessage[256]; /* system code page, NUL-terminated */
  int32_t ErrorIndex;
} TLortexStatus;

#if defined(__cplusplus)
static_assert(sizeof(TLortexStatus) == 264, "TLortexStatus is 264 bytes");
static_assert(offsetof(TLortexStatus, ErrorKind) == 0, "ErrorKind at 0");
static_assert(offsetof(TLortexStatus, ErrorMessage) == 4, "ErrorMessage at 4");
static_assert(offsetof(TLortexStatus, ErrorIndex) == 260, "ErrorIndex at 260");
#elif defined(__STDC_VERSION__) && __STDC_VERSION__ >= 201112L
_Static_assert(sizeof(TLortexStatus) == 264, "TLortexStatus is 264 bytes");
_Static_assert(offsetof(TLortexStatus, ErrorKind) == 0, "ErrorKind at 0");
_Static_assert(offsetof(TLortexStatus, ErrorMessage) == 4, "ErrorMessage at 4");
_Static_assert(offsetof(TLortexStatus, ErrorIndex) == 260, "ErrorIndex at 260");
#endif

/* An opaque handle to a result; null means no buffer. Each conversion sets
 * the host's handle variable to null at its start without releasing what it
 * held: release a result before the variable is used again. A result is at
 * most 2147483647 bytes; a larger one is refused (see each function). */
typedef struct TLortexBufferRec* TLortexBuffer;

/* Converts the PduSize bytes at PduRef, zero or more SML messages back to
 * back with nothing between them, to XML: ASCII, CR LF line ends, an empty
 * line after each message, no NUL at the end (a host that passes it back to
 * XmlToPdu must add one). A PduSize of 0 or below is an empty block and
 * PduRef is not read. A null XmlBuffer or Status makes the call return
 * without doing anything.
 *
 * *XmlBuffer receives a result on every outcome but these: an XML result
 * above 2147483647 bytes (LORTEX_PDU_ERROR "XML result of N bytes is larger
 * than the largest buffer of 2147483647 bytes", index 0; in practice a block
 * above about 150 MB of PDU) or memory running out while the result is made.
 * After a decoding failure in message k the result holds the XML of messages
 * 1 to k-1 (0 bytes when the first fails). A CRC mismatch is reported last,
 * for the last message whose CRC failed, and replaces a decoding failure
 * after it. A null PduRef with PduSize above 0 reads nothing: LORTEX_PDU_ERROR,
 * index 0, "PduRef is null while PduSize is N", a result of 0 bytes. */
LORTEX_API void LORTEX_CALL PduToXml(const uint8_t* PduRef, int32_t PduSize,
                                     TLortexBuffer* XmlBuffer, TLortexStatus* Status);

/* Converts the NUL-terminated text at XmlRef (system code page; the text ends
 * at its first NUL) to PDU bytes. A null XmlRef is an empty text. A null
 * PduBuffer or Status makes the call return without doing anything.
 *
 * *PduBuffer receives the bytes only on success. After an encoding failure
 * (LORTEX_OBJECT_ERROR) the later messages are still read, and a reading
 * failure among them replaces the report. A text of 2147483647 bytes or more
 * fails as LORTEX_XML_ERROR "XML text of N bytes is too long", index 0; a
 * result above 2147483647 bytes as LORTEX_OBJECT_ERROR "PDU result of N bytes
 * is larger than the largest buffer of 2147483647 bytes", index 0. */
LORTEX_API void LORTEX_CALL XmlToPdu(const char* XmlRef, TLortexBuffer* PduBuffer,
                                     TLortexStatus* Status);

/* The first byte of a result, valid until the result is released; null for a
 * result of 0 bytes or a null handle. */
LORTEX_API const uint8_t* LORTEX_CALL LortexBufferData(TLortexBuffer Buffer);

/* The size of a result in bytes; 0 for a null handle. */
LORTEX_API int32_t LORTEX_CALL LortexBufferSize(TLortexBuffer Buffer);

/* Sets *Buffer to null and frees the result it held; a variable holding null
 * is only set to null again, and a null Buffer does nothing. */
LORTEX_API void LORTEX_CALL LortexReleaseBuffer(TLortexBuffer* Buffer);

/* The static NUL-terminated UTF-16 text "SML 3.0", the same address on every
 * call; the host neither changes nor frees it. */
LORTEX_API const uint16_t* LORTEX_CALL LortexVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* LORTEX_H */
