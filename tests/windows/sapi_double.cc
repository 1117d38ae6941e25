// A stand-in for the SAPI 5 voice, for tests under Wine: an in-process COM
// server that the test registers for the SpVoice class. It offers eight
// voices: two of them described alike, a broken registration whose every
// read fails, the default one (Zira), and after it voices of Spanish, Russian
// and Japanese, each with its language as SAPI gives it (hexadecimal language
// identifiers, the first one the main one). It
// writes every call it receives, one line each, to the file that
// QUENVIK_SAPI_LOG names. QUENVIK_SAPI_DOUBLE makes it misbehave: "no-list"
// (the voice list cannot be read), "no-select" (no voice can be selected),
// "all-broken" (every registration is broken), "unnamed" (the first voice has
// an empty description), "no-english" (the voices of English say they speak
// Italian), "slow" (the voice takes 40 s over every sentence,
// unless it is purged), "german-default" (the first Mark, of German, is the
// voice selected until another is). It speaks asynchronously when asked to:
// WaitUntilDone waits for the sentence up to its time limit, and logs it.
#include <windows.h>
// windows.h first
#include <sapi.h>
#include <sperror.h>

#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <string>

namespace {

constexpr CLSID kSpVoice = {
    0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};

struct VoiceData {
  const wchar_t* description;  // nullptr: a broken registration
  const wchar_t* language;     // the token's Language attribute
};
constexpr VoiceData kVoices[] = {
    {L"Anna", L"409"}, {L"Mark", L"407"},  {nullptr, nullptr}, {L"Mark", L"40c;c0c"},
    {L"Zira", L"809"}, {L"Elena", L"C0A"}, {L"Olga", L"419"},  {L"Yuki", L"411"},
};
constexpr LONG kVoiceCount = 8;
constexpr LONG kDefaultVoice = 4;
// How long the "slow" voice takes over a sentence, in milliseconds.
constexpr DWORD kSlowSentence = 40000;

std::string Utf8(const wchar_t* text, std::size_t length) {
  std::string out;
  if (length == 0) return out;
  const int n =
      WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), nullptr, 0, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(n));
  WideCharToMultiByte(CP_UTF8, 0, text, static_cast<int>(length), out.data(), n, nullptr, nullptr);
  return out;
}

std::string Text(BSTR text) { return text == nullptr ? "(null)" : Utf8(text, SysStringLen(text)); }

bool Mode(const char* mode) {
  const char* value = std::getenv("QUENVIK_SAPI_DOUBLE");
  return value != nullptr && std::string(value) == mode;
}

// The Language attribute of voice `index`; nullptr for a broken registration.
const wchar_t* Language(LONG index) {
  const wchar_t* language = kVoices[index].language;
  // English is primary language 9 (the low ten bits of the identifier).
  if (language != nullptr && Mode("no-english") &&
      (std::wcstoul(language, nullptr, 16) & 0x3FF) == 0x09) {
    return L"410";
  }
  return language;
}

// The description of voice `index`; nullptr for a broken registration.
const wchar_t* Description(LONG index) {
  if (Mode("all-broken")) return nullptr;
  if (Mode("unnamed") && index == 0) return L"";
  return kVoices[index].description;
}

void Log(const std::string& line) {
  const char* path = std::getenv("QUENVIK_SAPI_LOG");
  if (path == nullptr) return;
  if (std::FILE* f = std::fopen(path, "ab")) {
    std::fprintf(f, "%s\n", line.c_str());
    std::fclose(f);
  }
}

// IUnknown and IDispatch for one automation interface. IDispatch is not
// offered: the program calls the interfaces directly.
template <typename Interface>
class Object : public Interface {
 public:
  virtual ~Object() = default;
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (out == nullptr) return E_POINTER;
    if (riid == IID_IUnknown || riid == IID_IDispatch || riid == __uuidof(Interface)) {
      *out = static_cast<Interface*>(this);
      this->AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

 private:
  ULONG refs_ = 1;
};

class Token final : public Object<ISpeechObjectToken> {
 public:
  explicit Token(LONG index) : index_(index) {}
  LONG index() const { return index_; }

  HRESULT STDMETHODCALLTYPE GetDescription(LONG locale, BSTR* description) override {
    Log("GetDescription " + std::to_string(index_) + " locale=" + std::to_string(locale));
    if (Description(index_) == nullptr) return SPERR_NOT_FOUND;
    *description = SysAllocString(Description(index_));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetAttribute(BSTR name, BSTR* value) override {
    Log("GetAttribute " + std::to_string(index_) + " " + Text(name));
    if (Text(name) != "Language" || Language(index_) == nullptr) return SPERR_NOT_FOUND;
    *value = SysAllocString(Language(index_));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Id(BSTR* id) override {
    Log("get_Id " + std::to_string(index_));
    if (Description(index_) == nullptr) return SPERR_NOT_FOUND;
    const std::wstring key =
        L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech\\Voices\\Tokens\\Double" +
        std::to_wstring(index_);
    *id = SysAllocString(key.c_str());
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_DataKey(ISpeechDataKey**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Category(ISpeechObjectTokenCategory**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SetId(BSTR, BSTR, VARIANT_BOOL) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown*, SpeechTokenContext, IUnknown**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Remove(BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetStorageFileName(BSTR, BSTR, BSTR, SpeechTokenShellFolder,
                                               BSTR*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE RemoveStorageFileName(BSTR, BSTR, VARIANT_BOOL) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE IsUISupported(const BSTR, const VARIANT*, IUnknown*,
                                          VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DisplayUI(LONG, BSTR, const BSTR, const VARIANT*, IUnknown*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE MatchesAttributes(BSTR, VARIANT_BOOL*) override { return E_NOTIMPL; }

 private:
  LONG index_;
};

class Tokens final : public Object<ISpeechObjectTokens> {
 public:
  HRESULT STDMETHODCALLTYPE get_Count(LONG* count) override {
    Log("Count");
    *count = kVoiceCount;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Item(LONG index, ISpeechObjectToken** token) override {
    Log("Item " + std::to_string(index));
    if (index < 0 || index >= kVoiceCount) return E_INVALIDARG;
    *token = new Token(index);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get__NewEnum(IUnknown**) override {
    Log("get__NewEnum");
    return E_NOTIMPL;
  }
};

class Voice final : public Object<ISpeechVoice> {
 public:
  HRESULT STDMETHODCALLTYPE GetVoices(BSTR required, BSTR optional,
                                      ISpeechObjectTokens** tokens) override {
    Log("GetVoices required='" + Text(required) + "' optional='" + Text(optional) + "'");
    if (Mode("no-list")) return E_FAIL;
    *tokens = new Tokens;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE putref_Voice(ISpeechObjectToken* token) override {
    // Tokens come from this server only.
    const LONG index = static_cast<Token*>(token)->index();
    Log("putref_Voice " + std::to_string(index));
    if (Mode("no-select")) return E_FAIL;
    selected_ = index;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Voice(ISpeechObjectToken** token) override {
    Log("get_Voice");
    *token = new Token(selected_);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Speak(BSTR text, SpeechVoiceSpeakFlags flags, LONG* stream) override {
    Log("Speak flags=" + std::to_string(static_cast<long>(flags)) +
        " voice=" + std::to_string(selected_) + " text=" + Text(text));
    if (stream != nullptr) *stream = 1;
    if ((flags & SVSFPurgeBeforeSpeak) != 0) speaking_until_ = 0;
    const bool empty = text == nullptr || SysStringLen(text) == 0;
    if (!empty && Mode("slow")) {
      speaking_until_ = GetTickCount64() + kSlowSentence;
      // Without SVSFlagsAsync the call waits for the sentence.
      if ((flags & SVSFlagsAsync) == 0) Sleep(kSlowSentence);
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE WaitUntilDone(LONG milliseconds, VARIANT_BOOL* done) override {
    Log("WaitUntilDone " + std::to_string(milliseconds));
    if (done == nullptr) return E_POINTER;
    const ULONGLONG now = GetTickCount64();
    const ULONGLONG left = speaking_until_ > now ? speaking_until_ - now : 0;
    const bool in_time = milliseconds < 0 || left <= static_cast<ULONGLONG>(milliseconds);
    Sleep(static_cast<DWORD>(in_time ? left : static_cast<ULONGLONG>(milliseconds)));
    *done = in_time ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Rate(LONG* rate) override {
    if (rate == nullptr) return E_POINTER;
    *rate = rate_;
    return S_OK;
  }

  HRESULT STDMETHODCALLTYPE get_Status(ISpeechVoiceStatus**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AudioOutput(ISpeechObjectToken**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE putref_AudioOutput(ISpeechObjectToken*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AudioOutputStream(ISpeechBaseStream**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE putref_AudioOutputStream(ISpeechBaseStream*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE put_Rate(LONG rate) override {
    Log("put_Rate " + std::to_string(rate));
    rate_ = rate;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_Volume(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Volume(LONG volume) override {
    Log("put_Volume " + std::to_string(volume));
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE put_AllowAudioOutputFormatChangesOnNextSet(VARIANT_BOOL) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_AllowAudioOutputFormatChangesOnNextSet(VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE get_EventInterests(SpeechVoiceEvents*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_EventInterests(SpeechVoiceEvents) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_Priority(SpeechVoicePriority) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_Priority(SpeechVoicePriority*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_AlertBoundary(SpeechVoiceEvents) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_AlertBoundary(SpeechVoiceEvents*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_SynchronousSpeakTimeout(LONG) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE get_SynchronousSpeakTimeout(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE SpeakStream(ISpeechBaseStream*, SpeechVoiceSpeakFlags, LONG*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Pause() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Resume() override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE Skip(const BSTR, LONG, LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetAudioOutputs(BSTR, BSTR, ISpeechObjectTokens**) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE SpeakCompleteEvent(LONG*) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE IsUISupported(const BSTR, const VARIANT*, VARIANT_BOOL*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE DisplayUI(LONG, BSTR, const BSTR, const VARIANT*) override {
    return E_NOTIMPL;
  }

 private:
  LONG selected_ = Mode("german-default") ? 1 : kDefaultVoice;
  LONG rate_ = 0;
  ULONGLONG speaking_until_ = 0;  // GetTickCount64 when the sentence ends
};

class Factory final : public IClassFactory {
 public:
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** out) override {
    if (riid == IID_IUnknown || riid == IID_IClassFactory) {
      *out = this;
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 2; }  // lives as long as the DLL
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
    Log("create");
    if (outer != nullptr) return CLASS_E_NOAGGREGATION;
    Voice* voice = new Voice;
    const HRESULT result = voice->QueryInterface(riid, out);
    voice->Release();
    return result;
  }
  HRESULT STDMETHODCALLTYPE LockServer(BOOL) override { return S_OK; }
};

Factory factory;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
  if (clsid != kSpVoice) return CLASS_E_CLASSNOTAVAILABLE;
  return factory.QueryInterface(riid, out);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow() { return S_FALSE; }
