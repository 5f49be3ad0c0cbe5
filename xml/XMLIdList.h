// The vocabulary of the XML dialect, in member order: X(name) yields the
// member xml<name> of TXMLId and its tag text "<name>".
// clang-format off
#define LORTEX_XML_IDS(X) \
  X(Null) X(TransactionId) X(GroupNo) X(AbortOnError) X(MessageBody) X(CRC16) \
  X(EndOfSMlMessage) X(_SML_Message) X(OpenRequest) X(OpenResponse) \
  X(CloseRequest) X(CloseResponse) X(GetProfilePackRequest) X(GetProfilePackResponse) \
  X(GetProfileListRequest) X(GetProfileListResponse) X(GetProcParameterRequest) \
  X(GetProcParameterResponse) X(SetProcParameterRequest) X(SetProcParameterResponse) \
  X(AttentionResponse) X(_SML_MessageBody) X(CodePage) X(ClientId) X(ReqFileId) \
  X(ServerId) X(UserName) X(PassWord) X(SMLVersion) X(_SML_PublicOpenReq) \
  X(RefTime) X(_SML_PublicOpenRes) X(GlobalSignature) X(_SML_PublicCloseReq) \
  X(_SML_PublicCloseRes) X(WithRawData) X(BeginTime) X(EndTime) X(ParameterTreePath) \
  X(ObjectList) \
  X(DasDetails) X(_SML_GetProfilePackReq) X(ActTime) X(RegPeriod) X(HeaderList) \
  X(PeriodList) X(RawData) X(ProfileSignature) X(_SML_GetProfilePackRes) \
  X(_SML_GetProfileListReq) \
  X(ValTime) X(Status) X(PeriodSignature) X(_SML_GetProfileListRes) X(Constraints) \
  X(_SML_GetProcParameterReq) X(ParameterTree) X(_SML_GetProcParameterRes) \
  X(_SML_SetProcParameterReq) X(_SML_SetProcParameterRes) \
  X(AttentionNo) X(AttentionMsg) X(AttentionDetails) X(_SML_AttentionRes) X(_SML_TreePath) \
  X(ParameterName) X(ParameterValue) X(ChildList) X(_SML_Tree) X(_ListOf_SML_Tree) \
  X(SecIndex) X(TimeStamp) X(_SML_Time) X(SMLValue) X(SMLPeriodEntry) X(SMLTupleEntry) \
  X(SMLTime) X(_SML_ProcParValue) X(Time) X(Unit_pA) \
  X(Scaler_pA) X(Value_pA) X(Unit_R1) X(Scaler_R1) X(Value_R1) X(Unit_R4) X(Scaler_R4) \
  X(Value_R4) X(Signature_pA_R1_R4) X(Unit_mA) \
  X(Scaler_mA) X(Value_mA) X(Unit_R2) X(Scaler_R2) X(Value_R2) X(Unit_R3) X(Scaler_R3) \
  X(Value_R3) X(Signature_mA_R2_R3) X(_SML_TupleEntry) \
  X(OctetStringValue) X(BooleanValue) X(IntegerValue) X(UnsignedValue) X(_SML_Value) \
  X(_SML_Unit) X(ObjName) X(SMLUnit) X(Scaler) X(Value) \
  X(ValueSignature) X(_SML_PeriodEntry) X(_ListOf_SML_PeriodEntry) X(_SML_ObjReqEntry) \
  X(_ListOf_SML_ObjReqEntry) X(_ListOf_OctetString) X(_SML_TimeStamp) X(_SML_Signature) \
  X(_SML_ProfObjHeaderEntry) X(_ListOf_SML_ProfObjHeaderEntry) \
  X(ValueList) X(_SML_ProfObjPeriodEntry) X(_ListOf_SML_ProfObjPeriodEntry) \
  X(_SML_ValueEntry) X(_ListOf_SML_ValueEntry) X(_Unsigned8) X(_Unsigned16) \
  X(_Unsigned32) X(_Unsigned64) X(_Integer64) \
  X(_Unsigned) X(_Integer) X(_Integer8) X(_OctetString) X(_Boolean) X(_CRC16) X(Ignore) \
  X(SequenceOf) X(Qty) X(Any) \
  X(Optional) X(Any_Tree) X(_CSML_Message) X(_CSML_Element) X(Boolean) X(Integer8) \
  X(Integer16) X(Integer24) X(Integer32) X(Integer40) \
  X(Integer48) X(Integer56) X(Integer64) X(Unsigned8) X(Unsigned16) X(Unsigned24) \
  X(Unsigned32) X(Unsigned40) X(Unsigned48) X(Unsigned56) \
  X(Unsigned64) X(OctetString) X(Sequence) X(Name) X(Caption) X(Left) X(Top) X(Width) \
  X(Height) X(Position) \
  X(Controls) X(_Form) X(Button) X(CheckBox) X(RadioGroup) X(Panel) X(Edit) X(Memo) \
  X(Label) X(Splitter) \
  X(_Control) X(_Button) X(_CheckBox) X(Columns) X(Alignment) X(Items) X(_RadioGroup) \
  X(_RadioGroupItems) X(_Panel) X(_Controls) \
  X(_Edit) X(_Memo) X(_Label) X(_Splitter) X(Center) X(GroupBox) X(ListView) \
  X(ListViewColumn) X(Led)
// clang-format on
