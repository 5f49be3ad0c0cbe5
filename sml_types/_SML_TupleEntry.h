#pragma once
// A parameter value of six registers with units, scalers and signatures.
#include "CommonSrc/SML/INFRA/Structure.h"
#include "sml_types/_Integer64.h"
#include "sml_types/_Integer8.h"
#include "sml_types/_OctetString.h"
#include "sml_types/_SML_Time.h"
#include "sml_types/_SML_Unit.h"
#include "sml_types/_Unsigned64.h"

class T_SML_TupleEntry final : public TStructure<T_SML_TupleEntry> {
 public:
  using TStructure::TStructure;
  static constexpr const char* Name = "T_SML_TupleEntry";

  std::unique_ptr<T_OctetString> ServerId;
  std::unique_ptr<T_SML_Time> Time;
  std::unique_ptr<T_Unsigned64> Status;
  // The first group runs pA, R1, R4. The registers are not in numeric order, so R2 does not follow
  // R1.
  std::unique_ptr<T_SML_Unit> Unit_pA;
  std::unique_ptr<T_Integer8> Scaler_pA;
  // Values are plain T_Integer64, not the T_SML_Value choice used in T_SML_PeriodEntry, so no
  // alternative has to be picked.
  std::unique_ptr<T_Integer64> Value_pA;
  std::unique_ptr<T_SML_Unit> Unit_R1;
  std::unique_ptr<T_Integer8> Scaler_R1;
  std::unique_ptr<T_Integer64> Value_R1;
  std::unique_ptr<T_SML_Unit> Unit_R4;
  std::unique_ptr<T_Integer8> Scaler_R4;
  std::unique_ptr<T_Integer64> Value_R4;
  // One signature for the three registers before it, held as a T_OctetString and not as a
  // T_SML_Signature.
  std::unique_ptr<T_OctetString> Signature_pA_R1_R4;
  // The second group repeats the pattern for mA, R2 and R3.
  std::unique_ptr<T_SML_Unit> Unit_mA;
  std::unique_ptr<T_Integer8> Scaler_mA;
  std::unique_ptr<T_Integer64> Value_mA;
  std::unique_ptr<T_SML_Unit> Unit_R2;
  std::unique_ptr<T_Integer8> Scaler_R2;
  std::unique_ptr<T_Integer64> Value_R2;
  std::unique_ptr<T_SML_Unit> Unit_R3;
  std::unique_ptr<T_Integer8> Scaler_R3;
  std::unique_ptr<T_Integer64> Value_R3;
  std::unique_ptr<T_OctetString> Signature_mA_R2_R3;

  // All 23 entries use Field, so there is no optional member: three common ones, then nine
  // register members and a signature for each group. Many neighbours share a type, so a member
  // paired with the wrong XML id would still compile; keep each pair and its position in step with
  // the declarations.
  static constexpr auto Fields =
      std::tuple{Field(&T_SML_TupleEntry::ServerId, xmlServerId),
                 Field(&T_SML_TupleEntry::Time, xmlTime),
                 Field(&T_SML_TupleEntry::Status, xmlStatus),
                 Field(&T_SML_TupleEntry::Unit_pA, xmlUnit_pA),
                 Field(&T_SML_TupleEntry::Scaler_pA, xmlScaler_pA),
                 Field(&T_SML_TupleEntry::Value_pA, xmlValue_pA),
                 Field(&T_SML_TupleEntry::Unit_R1, xmlUnit_R1),
                 Field(&T_SML_TupleEntry::Scaler_R1, xmlScaler_R1),
                 Field(&T_SML_TupleEntry::Value_R1, xmlValue_R1),
                 Field(&T_SML_TupleEntry::Unit_R4, xmlUnit_R4),
                 Field(&T_SML_TupleEntry::Scaler_R4, xmlScaler_R4),
                 Field(&T_SML_TupleEntry::Value_R4, xmlValue_R4),
                 Field(&T_SML_TupleEntry::Signature_pA_R1_R4, xmlSignature_pA_R1_R4),
                 Field(&T_SML_TupleEntry::Unit_mA, xmlUnit_mA),
                 Field(&T_SML_TupleEntry::Scaler_mA, xmlScaler_mA),
                 Field(&T_SML_TupleEntry::Value_mA, xmlValue_mA),
                 Field(&T_SML_TupleEntry::Unit_R2, xmlUnit_R2),
                 Field(&T_SML_TupleEntry::Scaler_R2, xmlScaler_R2),
                 Field(&T_SML_TupleEntry::Value_R2, xmlValue_R2),
                 Field(&T_SML_TupleEntry::Unit_R3, xmlUnit_R3),
                 Field(&T_SML_TupleEntry::Scaler_R3, xmlScaler_R3),
                 Field(&T_SML_TupleEntry::Value_R3, xmlValue_R3),
                 Field(&T_SML_TupleEntry::Signature_mA_R2_R3, xmlSignature_mA_R2_R3)};
};

extern template class TStructure<T_SML_TupleEntry>;
