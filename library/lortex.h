/* lortex: conversion of SML messages between their PDU bytes and XML text.
 *
 * Every outcome of a conversion comes back in the caller's TLortexStatus;
 * results are buffers owned by the library until LortexReleaseBuffer. */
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

/* An opaque handle to a result; null means no buffer. */
typedef struct TLortexBufferRec* TLortexBuffer;

/* Converts the PduSize bytes at PduRef, zero or more SML messages back to
 * back, to XML. *XmlBuffer receives the XML on every outcome except an
 * unusable argument; with a decoding failure it holds the messages before. */
LORTEX_API void LORTEX_CALL PduToXml(const uint8_t* PduRef, int32_t PduSize,
                                     TLortexBuffer* XmlBuffer, TLortexStatus* Status);

/* Converts the NUL-terminated text at XmlRef (system code page) to PDU bytes.
 * *PduBuffer receives them only when no message failed. */
LORTEX_API void LORTEX_CALL XmlToPdu(const char* XmlRef, TLortexBuffer* PduBuffer,
                                     TLortexStatus* Status);

/* The first byte of a result; null for a result of 0 bytes or a null handle. */
LORTEX_API const uint8_t* LORTEX_CALL LortexBufferData(TLortexBuffer Buffer);

/* The size of a result in bytes; 0 for a null handle. */
LORTEX_API int32_t LORTEX_CALL LortexBufferSize(TLortexBuffer Buffer);

/* Sets *Buffer to null and frees the result it held; a null handle is allowed. */
LORTEX_API void LORTEX_CALL LortexReleaseBuffer(TLortexBuffer* Buffer);

/* The static NUL-terminated UTF-16 text "SML 3.0". */
LORTEX_API const uint16_t* LORTEX_CALL LortexVersion(void);

#ifdef __cplusplus
}
#endif

#endif /* LORTEX_H */
