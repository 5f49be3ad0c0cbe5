#pragma once
// The generic element of the SML integers: the value is held as a signed
// 64-bit number whatever the width of the type.
#include <cstdint>

#include "CommonSrc/SML/INFRA/Base.h"

class TSMLNumeric : public TBase {
 public:
  using TBase::TBase;
  virtual bool Signed() const = 0;
  virtual int64_t LowRange() const = 0;
  virtual int64_t HighRange() const = 0;

  void ToXML(TScriptStream& Stream) override;

  int64_t Value = 0;

 protected:
  [[noreturn]] void OutOfRange(int64_t v) const;

 private:
  [[gnu::noinline]] void WriteStrForValue(TScriptStream& Stream) const;
};

// An integer type: its signedness and its inclusive bounds, known when the
// type's reading and writing are compiled.
template <class Self, bool IsSigned, int64_t Low, int64_t High>
class TSMLNumericType : public TValueElement<Self, TSMLNumeric> {
 public:
  using TValueElement<Self, TSMLNumeric>::TValueElement;
  bool Signed() const override { return IsSigned; }
  int64_t LowRange() const override { return Low; }
  int64_t HighRange() const override { return High; }

  void LoadFromPdu(TStringWrapper& PDUStr) {
    this->Value = this->template TaggedNumericValueFromPdu<IsSigned>(PDUStr);
    CheckRange();
  }
  // From the Value attribute of the current start tag; the reader stays on it.
  void LoadFromXml(TXMLParser& XMLParser) {
    const int64_t v = XMLParser.XMLGetNumericAttributeValue(xmlValue);
    if (!IsSigned && v < 0) this->OutOfRange(v);
    this->Value = v;
    CheckRange();
  }
  void CheckRange() const {
    if (this->Value < Low || this->Value > High) this->OutOfRange(this->Value);
  }
  void ToPdu(TPduWrapper& Pdu) override {
    TBase::PutTaggedNumericValueToPdu(IsSigned, this->Value, Pdu);
  }
};
