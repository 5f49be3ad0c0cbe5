/*
 * An octet string with its own type name and nothing else added.
 */
#pragma once
#include "CommonSrc/SML/INFRA/SMLOctetString.h"

class T_SML_ObjReqEntry final : public TOctetStringType<T_SML_ObjReqEntry> {
 public:
  using TOctetStringType::TOctetStringType;
  static constexpr const char* Name = "T_SML_ObjReqEntry";
};
