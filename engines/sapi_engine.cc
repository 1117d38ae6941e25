#include "engines/sapi_engine.h"

#include <windows.h>
// windows.h first
#include <sapi.h>

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

#include "text/text_util.h"
#include "text/wide_text_win32.h"

namespace quenvik::engines {
namespace {

// The SpVoice class.
constexpr CLSID kSpVoice = {
    0x96749377, 0x3391, 0x11D2, {0x9E, 0xE3, 0x00, 0xC0, 0x4F, 0x79, 0x73, 0x96}};

// Holds one reference to a COM object and releases it.
template <typename T>
class ComRef {
 public:
  ComRef() = default;
  ComRef(const ComRef&) = delete;
  ComRef& operator=(const ComRef&) = delete;
  ComRef(ComRef&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
  ComRef& operator=(ComRef&& other) noexcept {
    std::swap(p_, other.p_);
    return *this;
  }
  ~ComRef() {
    if (p_ != nullptr) p_->Release();
  }
  T* operator->() const { return p_; }
  T* get() const { return p_; }
  T** out() { return &p_; }  // for a call that hands out a new reference
  explicit operator bool() const { return p_ != nullptr; }

 private:
  T* p_ = nullptr;
};

// A BSTR owned here.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::string_view utf8) {
    const std::wstring wide = text::WideFromUtf8(utf8);
    b_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
    if (b_ == nullptr) throw EngineError("out of memory");
  }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;
  ~Bstr() { SysFreeString(b_); }
  BSTR get() const { return b_; }
  BSTR* out() { return &b_; }
  std::string Utf8() const {
    return b_ == nullptr ? std::string() : text::Utf8FromWide({b_, SysStringLen(b_)});
  }

 private:
  BSTR b_ = nullptr;
};

// Every failure status is a failure; success statuses, S_FALSE among them,
// are not.
void Check(HRESULT result, const char* what) {
  if (FAILED(result)) throw EngineError(what);
}

// "409;9" (hexadecimal language identifiers, the first one the main one)
// -> "en-us"; empty when it names no language Windows knows.
std::string LanguageTag(std::string_view attribute) {
  attribute = attribute.substr(0, attribute.find(';'));
  if (attribute.empty() || attribute.size() > 8) return {};
  LCID lcid = 0;
  for (char c : attribute) {
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return {};
    lcid = lcid * 16 + static_cast<LCID>(digit);
  }
  wchar_t name[LOCALE_NAME_MAX_LENGTH];
  const int n = LCIDToLocaleName(lcid, name, LOCALE_NAME_MAX_LENGTH, 0);
  if (n <= 1) return {};
  std::string tag = text::Utf8FromWide({name, static_cast<std::size_t>(n - 1)});
  for (char& c : tag) c = text::AsciiLower(c);
  return tag;
}

// SAPI's rate runs from -10 to 10, each step about 3^(1/10) times faster:
// -10 is a third of the normal speed, 10 three times it.
long SapiRate(int percent) {
  const double steps = std::round(10.0 * std::log(percent / 100.0) / std::log(3.0));
  return static_cast<long>(std::clamp(steps, -10.0, 10.0));
}

class SapiEngine final : public VoiceEngine {
 public:
  explicit SapiEngine(ComRef<ISpeechVoice> voice) : voice_(std::move(voice)) {}

  std::vector<std::string> ListVoices() override {
    ComRef<ISpeechObjectTokens> tokens;
    Bstr required(""), optional("");
    Check(voice_->GetVoices(required.get(), optional.get(), tokens.out()), "no voice list");
    if (!tokens) throw EngineError("no voice list");
    LONG count = 0;
    Check(tokens->get_Count(&count), "the voices cannot be counted");
    std::vector<std::string> descriptions;
    for (LONG i = 0; i < count; ++i) {
      ComRef<ISpeechObjectToken> token;
      Check(tokens->Item(i, token.out()), "a voice cannot be read");
      if (!token) throw EngineError("a voice cannot be read");
      Bstr description;
      Check(token->GetDescription(0, description.out()), "a voice has no description");
      descriptions.push_back(description.Utf8());
    }
    listed_ = std::move(tokens);
    return descriptions;
  }

  // The voice is taken by its index from the list read last.
  void SelectVoice(std::size_t index) override {
    if (!listed_ || index > 0x7FFFFFFF) throw EngineError("no such voice");
    ComRef<ISpeechObjectToken> token;
    Check(listed_->Item(static_cast<LONG>(index), token.out()), "no such voice");
    if (!token) throw EngineError("no such voice");
    Check(voice_->putref_Voice(token.get()), "the voice cannot be selected");
  }

  // Returns when speaking has ended.
  void Speak(const std::string& text) override {
    const Bstr wide(text);
    LONG stream = 0;
    Check(voice_->Speak(wide.get(), SVSFDefault, &stream), "the text cannot be spoken");
  }

  std::string Language() const override {
    ComRef<ISpeechObjectToken> token;
    if (FAILED(voice_->get_Voice(token.out())) || !token) return {};
    const Bstr name("Language");
    Bstr value;
    if (FAILED(token->GetAttribute(name.get(), value.out()))) return {};
    return LanguageTag(value.Utf8());
  }

 private:
  ComRef<ISpeechVoice> voice_;
  ComRef<ISpeechObjectTokens> listed_;
};

}  // namespace

std::unique_ptr<VoiceEngine> MakeSapiEngine(const SoundSettings& sound) {
  ComRef<ISpeechVoice> voice;
  Check(CoCreateInstance(kSpVoice, nullptr, CLSCTX_ALL, __uuidof(ISpeechVoice),
                         reinterpret_cast<void**>(voice.out())),
        "no speech voice");
  if (!voice) throw EngineError("no speech voice");
  // Only what the user set is changed: otherwise the voice keeps the rate
  // chosen in the system's speech settings. A voice that refuses still speaks.
  if (sound.volume != SoundSettings{}.volume) voice->put_Volume(sound.volume);
  if (sound.rate != SoundSettings{}.rate) voice->put_Rate(SapiRate(sound.rate));
  return std::make_unique<SapiEngine>(std::move(voice));
}

}  // namespace quenvik::engines
