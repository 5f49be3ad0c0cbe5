/*
 * Describes the attention response as data: the members hold the parts, and the Fields tuple ties
 * each to its XML tag for TStructure.
 */
#pragma once
// The attention response.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Tree.h"

class T_SML_AttentionRes final : public TStructure<T_SML_AttentionRes> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_AttentionRes";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_OctetString> AttentionNo;
  std::unique_ptr<T_OctetString> AttentionMsg;
  std::unique_ptr<T_SML_Tree> AttentionDetails;

  // The order matters, since the PDU carries no member names. The message text and the details may
  // be absent.
  static constexpr auto Fields =
      std::tuple{Field(&T_SML_AttentionRes::ServerId, xmlServerId),
                 Field(&T_SML_AttentionRes::AttentionNo, xmlAttentionNo),
                 OptionalField(&T_SML_AttentionRes::AttentionMsg, xmlAttentionMsg),
                 OptionalField(&T_SML_AttentionRes::AttentionDetails, xmlAttentionDetails)};
};

// Keeps including sources from instantiating the base themselves; one source must define it.
extern template class TStructure<T_SML_AttentionRes>;
