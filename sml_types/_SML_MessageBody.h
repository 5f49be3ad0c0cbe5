#pragma once
// The body of an SML message: which request or response it is. An explicit
// choice whose tag is always written with four value bytes.
#include <array>

#include "CommonSrc/SML/INFRA/Choice.h"
#include "sml_types/_SML_AttentionRes.h"
#include "sml_types/_SML_GetProcParameterReq.h"
#include "sml_types/_SML_GetProcParameterRes.h"
#include "sml_types/_SML_GetProfileListReq.h"
#include "sml_types/_SML_GetProfileListRes.h"
#include "sml_types/_SML_GetProfilePackReq.h"
#include "sml_types/_SML_GetProfilePackRes.h"
#include "sml_types/_SML_PublicCloseReq.h"
#include "sml_types/_SML_PublicCloseRes.h"
#include "sml_types/_SML_PublicOpenReq.h"
#include "sml_types/_SML_PublicOpenRes.h"
#include "sml_types/_SML_SetProcParameterReq.h"
#include "sml_types/_SML_SetProcParameterRes.h"

class T_SML_MessageBody final : public TExplicitChoice<T_SML_MessageBody> {
 public:
  using TExplicitChoice::TExplicitChoice;
  static constexpr const char* Name = "T_SML_MessageBody";
  static constexpr std::array Alternatives = {
      TAlternative{0x0100, xmlOpenRequest, &ClassOf<T_SML_PublicOpenReq>},
      TAlternative{0x0101, xmlOpenResponse, &ClassOf<T_SML_PublicOpenRes>},
      TAlternative{0x0200, xmlCloseRequest, &ClassOf<T_SML_PublicCloseReq>},
      TAlternative{0x0201, xmlCloseResponse, &ClassOf<T_SML_PublicCloseRes>},
      TAlternative{0x0300, xmlGetProfilePackRequest, &ClassOf<T_SML_GetProfilePackReq>},
      TAlternative{0x0301, xmlGetProfilePackResponse, &ClassOf<T_SML_GetProfilePackRes>},
      TAlternative{0x0400, xmlGetProfileListRequest, &ClassOf<T_SML_GetProfileListReq>},
      TAlternative{0x0401, xmlGetProfileListResponse, &ClassOf<T_SML_GetProfileListRes>},
      TAlternative{0x0500, xmlGetProcParameterRequest, &ClassOf<T_SML_GetProcParameterReq>},
      TAlternative{0x0501, xmlGetProcParameterResponse, &ClassOf<T_SML_GetProcParameterRes>},
      TAlternative{0x0600, xmlSetProcParameterRequest, &ClassOf<T_SML_SetProcParameterReq>},
      TAlternative{0x0601, xmlSetProcParameterResponse, &ClassOf<T_SML_SetProcParameterRes>},
      TAlternative{0xFF01, xmlAttentionResponse, &ClassOf<T_SML_AttentionRes>}};

  // Keeps the tag at full width: 0x0100 would fit in two bytes but is written as 00 00 01 00.
  void ToPdu(TPduWrapper& Pdu) override;
};
