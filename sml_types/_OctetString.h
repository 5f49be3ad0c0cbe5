/*
 * Names a concrete octet string; its behaviour comes from TOctetStringType.
 */
#pragma once
#include "CommonSrc/SML/INFRA/SMLOctetString.h"

class T_OctetString final : public TOctetStringType<T_OctetString> {
 public:
  using TOctetStringType::TOctetStringType;
  static constexpr const char* Name = "T_OctetString";
};
