#pragma once
// The operations of the structure rule, for the sources that instantiate it
// for their structure class (`template class TStructure<T>;`); every other
// source sees only their declarations in Structure.h, so each structure's
// operations are compiled once.
#include "CommonSrc/SML/INFRA/Structure.h"

template <class Self>
std::unique_ptr<Self> TStructure<Self>::Create(TXMLId XMLId) {
  auto s = NewElement<Self>(XMLId);
  ForEachField([&](const auto& f) {
    using F = typename std::remove_cvref_t<decltype(f)>::Class;
    if (!f.IsOptional) (*s).*f.Member = F::Create(f.Id);
  });
  return s;
}

template <class Self>
std::unique_ptr<Self> TStructure<Self>::CreateFromPduStr(TXMLId XMLId, TStringWrapper& PDUStr) {
  TNewComposite<Self> s(XMLId, PDUStr);
  s->ExpectSMLSequence(PDUStr, FieldCount());
  ForEachField([&](const auto& f) {
    using F = typename std::remove_cvref_t<decltype(f)>::Class;
    if (f.IsOptional && PDUStr.Inspect() == 0x01) {
      PDUStr.NextByte();
      return;
    }
    (*s).*f.Member = F::CreateFromPduStr(f.Id, PDUStr);
  });
  return s.Take();
}

template <class Self>
std::unique_ptr<Self> TStructure<Self>::CreateFromXml(TXMLId XMLId, TXMLParser& XMLParser) {
  TNewComposite<Self> s(XMLId, XMLParser);
  XMLParser.XMLAssertStartTagAndNext(XMLId);
  ForEachField([&](const auto& f) {
    using F = typename std::remove_cvref_t<decltype(f)>::Class;
    if (f.IsOptional) {
      auto element = TBase::OptionalElement(f.Id, XMLParser, ClassOf<F>);
      (*s).*f.Member = std::unique_ptr<F>(static_cast<F*>(element.release()));
    } else {
      (*s).*f.Member = F::CreateFromXml(f.Id, XMLParser);
    }
  });
  XMLParser.XMLAssertStopTagAndNext(XMLId);
  return s.Take();
}

template <class Self>
void TStructure<Self>::ToPdu(TPduWrapper& Pdu) {
  this->EncodeSMLSequence(Pdu, FieldCount());
  ForEachField([&](const auto& f) {
    if (auto& field = Me().*f.Member)
      field->ToPdu(Pdu);
    else if (f.IsOptional)
      Pdu.AppendByte(0x01);
    else
      MissingField(f.Id);
  });
}

template <class Self>
void TStructure<Self>::ToXML(TScriptStream& Stream) {
  TBase::OpenTagLine(Stream, this->XMLId);
  ++Stream.Indent;
  ForEachField([&](const auto& f) {
    // A field's class is known here, so that its writer is called directly
    // unless it stands in an Optional element.
    if (auto& field = Me().*f.Member)
      f.IsOptional && field->Optional ? TBase::OptionalToXml(Stream, field.get())
                                      : field->ToXML(Stream);
    else if (!f.IsOptional)
      MissingField(f.Id);
  });
  --Stream.Indent;
  TBase::CloseTagLine(Stream, this->XMLId);
}
