// Writing a port's description tree as a GenApi register description.
#include "framework/ParameterInfoBuilderXML.h"

#include <array>
#include <charconv>
#include <concepts>
#include <map>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/FgGxWrapper.h"
#include "framework/ParameterInfoStore.h"
#include "interfaces/ParameterInfoNode.h"

namespace velq {
namespace {

constexpr std::string_view rootCategoryName = "Root";
constexpr std::string_view directRegisterAccessGroup = "Direct Register Access";
constexpr std::string_view transferLengthName = "FG_TRANSFER_LEN";
constexpr std::int32_t registerLength = 4;
constexpr std::int32_t wideRegisterLength = 8;
constexpr std::int32_t stringRegisterLength = 4096;
constexpr int floatDigits = 12;

// The attributes of the RegisterDescription start tag after ModelName, one per line.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> fixedHeaderAttributes = {{
    {"VendorName", "Velquist"},
    {"StandardNameSpace", "None"},
    {"SchemaMajorVersion", "1"},
    {"SchemaMinorVersion", "0"},
    {"SchemaSubMinorVersion", "1"},
    {"MajorVersion", "1"},
    {"MinorVersion", "0"},
    {"SubMinorVersion", "0"},
    {"ProductGuid", "0"},
    {"VersionGuid", "0"},
    {"xmlns", "http://www.genicam.org/GenApi/Version_1_0"},
    {"xmlns:xsi", "http://www.w3.org/2001/XMLSchema-instance"},
    {"xsi:schemaLocation", "http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd"},
}};

// Indexed by the access bits 0 (readable) and 1 (writable).
constexpr std::array<std::string_view, 4> accessModes = {"", "RO", "WO", "RW"};

// Records may hold null texts; they are written as empty ones.
std::string_view textOf(const char* text) { return text != nullptr ? std::string_view(text) : std::string_view(); }

bool isLetter(char c) { return ('A' <= c && c <= 'Z') || ('a' <= c && c <= 'z'); }
bool isDigit(char c) { return '0' <= c && c <= '9'; }

// Letters wherever they stand; digits and underscores except as the text's first character.
std::string sanitizeName(std::string_view text) {
  std::string name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (isLetter(c) || (i > 0 && (isDigit(c) || c == '_'))) name.push_back(c);
  }
  return name;
}

// A text to be written with the XML special characters replaced by their entities.
struct Escaped {
  std::string_view text;
};

class XmlText {
public:
  XmlText& operator<<(std::string_view fragment) {
    text_.append(fragment);
    return *this;
  }

  XmlText& operator<<(Escaped fragment) {
    for (const char c : fragment.text) {
      switch (c) {
        case '"': text_.append("&quot;"); break;
        case '&': text_.append("&amp;"); break;
        case '\'': text_.append("&apos;"); break;
        case '<': text_.append("&lt;"); break;
        case '>': text_.append("&gt;"); break;
        default: text_.push_back(c);
      }
    }
    return *this;
  }

  template <std::integral Number>
  XmlText& operator<<(Number number) {
    std::array<char, 24> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr;
    text_.append(digits.data(), end);
    return *this;
  }

  // Twelve significant digits in the shorter of fixed and exponential notation, as "%.12g" gives.
  XmlText& operator<<(double number) {
    std::array<char, 32> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::general, floatDigits)
            .ptr;
    text_.append(digits.data(), end);
    return *this;
  }

  std::string take() { return std::move(text_); }

private:
  std::string text_;
};

// One category of the description: its child categories and the features filed in it, both in the
// order they were added.
class CategoryNode {
public:
  explicit CategoryNode(std::string name) : name_(std::move(name)) {}

  const std::string& name() const { return name_; }
  const std::vector<CategoryNode>& children() const { return children_; }
  const std::vector<std::string>& features() const { return features_; }

  CategoryNode& addChild(std::string name) { return children_.emplace_back(std::move(name)); }
  CategoryNode* findChild(std::string_view name) {
    for (CategoryNode& child : children_) {
      if (child.name_ == name) return &child;
    }
    return nullptr;
  }
  void addFeature(std::string feature) { features_.push_back(std::move(feature)); }

private:
  std::string name_;
  std::vector<CategoryNode> children_;
  std::vector<std::string> features_;
};

// One document: the features in walking order, the categories they were filed in, then the port.
class DocumentWriter {
public:
  std::string write(const ParameterInfoStore& store, std::string_view modelName, std::int32_t port) {
    writeHeader(modelName);
    for (const ParameterInfoNode* group = store.getRoot(port); group != nullptr; group = group->previous) {
      writeGroup(*group);
    }
    writeCategory(root_);
    out_ << "<Port Name=\"DevicePort\"></Port>\n"
         << "</RegisterDescription>\n";
    return out_.take();
  }

private:
  void writeHeader(std::string_view modelName) {
    out_ << "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n\n"
         << "<RegisterDescription\n"
         << "ModelName=\"" << Escaped{modelName} << "\"";
    for (const auto& [attribute, value] : fixedHeaderAttributes) {
      out_ << "\n" << attribute << "=\"" << value << "\"";
    }
    out_ << ">\n";
  }

  // Depth first, children in index order; each parameter with the group that directly holds it.
  void writeGroup(const ParameterInfoNode& group) {
    for (std::int32_t i = 0; i < group.group.childCount; ++i) {
      const ParameterInfoNode& child = *group.group.children[i];
      if (child.type == ParameterInfoType::Group) {
        writeGroup(child);
      } else {
        writeNode(child, group);
      }
    }
  }

  void writeNode(const ParameterInfoNode& leaf, const ParameterInfoNode& parent) {
    if (leaf.exported == 0 || textOf(parent.displayName) == directRegisterAccessGroup) return;
    if (!writeBlock(leaf)) return;
    addFeature(textOf(parent.displayName), textOf(leaf.name));
    // A block's last line takes no line feed of its own; every block ends this way.
    out_ << "\n\r";
  }

  bool writeBlock(const ParameterInfoNode& leaf) {
    switch (leaf.type) {
      case ParameterInfoType::UInt32: writeInteger(leaf, leaf.u32); return true;
      case ParameterInfoType::Int32: writeInteger(leaf, leaf.i32); return true;
      case ParameterInfoType::Double: writeFloat(leaf); return true;
      case ParameterInfoType::String: writeString(leaf); return true;
      case ParameterInfoType::Enumeration: writeEnumeration(leaf); return true;
      default: return false;  // arrays and 64-bit parameters have no form in the description
    }
  }

  template <typename Content>
  void element(std::string_view tag, const Content& content) {
    out_ << "<" << tag << ">" << content << "</" << tag << ">\n";
  }

  void writeDescription(const ParameterInfoNode& leaf) { element("Description", Escaped{textOf(leaf.displayName)}); }

  void writeRegisterCommon(const ParameterInfoNode& leaf, std::int32_t length) {
    if (leaf.id != 0) element("Address", leaf.id);
    element("Length", length);
    element("AccessMode", accessModes[static_cast<std::size_t>(leaf.access & 3)]);
    element("pPort", std::string_view("DevicePort"));
  }

  void writeIntReg(const ParameterInfoNode& leaf, std::int32_t length, std::string_view sign) {
    out_ << "<IntReg Name=\"" << Escaped{textOf(leaf.name)} << "_Reg\">\n";
    writeRegisterCommon(leaf, length);
    element("Sign", sign);
    element("Endianess", std::string_view("LittleEndian"));
    out_ << "</IntReg>";
  }

  void writeValueRegisterReference(const ParameterInfoNode& leaf) {
    out_ << "<pValue>" << Escaped{textOf(leaf.name)} << "_Reg</pValue>\n";
  }

  // Unsigned limits for UInt32 records, signed ones for Int32 records.
  template <typename Value>
  void writeInteger(const ParameterInfoNode& leaf, const ScalarInfo<Value>& limits) {
    const std::string_view name = textOf(leaf.name);
    writeIntReg(leaf, name == transferLengthName ? wideRegisterLength : registerLength, "Signed");
    out_ << "\n<Integer Name='" << Escaped{name} << "'>\n";
    if (!textOf(leaf.displayName).empty()) writeDescription(leaf);
    writeValueRegisterReference(leaf);
    element("Min", limits.min);
    element("Max", limits.max);
    if (limits.inc != 0) element("Inc", limits.inc);
    out_ << "</Integer>";
  }

  void writeFloat(const ParameterInfoNode& leaf) {
    const std::string_view name = textOf(leaf.name);
    out_ << "<FloatReg Name=\"" << Escaped{name} << "_Reg\">\n";
    writeRegisterCommon(leaf, wideRegisterLength);
    element("Endianess", std::string_view("LittleEndian"));
    out_ << "</FloatReg>\n"
         << "<Float Name=\"" << Escaped{name} << "\">\n";
    writeDescription(leaf);
    writeValueRegisterReference(leaf);
    element("Min", leaf.f64.min);
    element("Max", leaf.f64.max);
    out_ << "</Float>";
  }

  void writeString(const ParameterInfoNode& leaf) {
    out_ << "<StringReg Name=\"" << Escaped{textOf(leaf.name)} << "\">\n";
    writeDescription(leaf);
    writeRegisterCommon(leaf, stringRegisterLength);
    out_ << "</StringReg>";
  }

  // Entries with a symbol, by signed value; of entries sharing a value the later one is written.
  void writeEnumeration(const ParameterInfoNode& leaf) {
    const EnumerationInfo& entries = leaf.enumeration;
    std::map<std::int32_t, std::string_view> symbolByValue;
    for (std::int32_t i = 0; i < entries.entryCount; ++i) {
      if (entries.entrySymbols[i] != nullptr) symbolByValue[entries.entryValues[i]] = entries.entrySymbols[i];
    }
    out_ << "<Enumeration Name='" << Escaped{textOf(leaf.name)} << "'>\n";
    writeDescription(leaf);
    for (const auto& [value, symbol] : symbolByValue) {
      out_ << "<EnumEntry Name=\"" << Escaped{symbol} << "\">\n";
      element("Value", value);
      out_ << "</EnumEntry>\n";
    }
    writeValueRegisterReference(leaf);
    out_ << "</Enumeration>\n\n";
    writeIntReg(leaf, registerLength, "Unsigned");
  }

  // Categories are one level deep, named after the group that directly holds the parameter and
  // created in the order the walk first reaches them; a parameter of an unnamed group goes into Root.
  void addFeature(std::string_view category, std::string_view feature) {
    CategoryNode* target = &root_;
    if (!category.empty()) {
      std::string name = sanitizeName(category);
      target = root_.findChild(name);
      if (target == nullptr) target = &root_.addChild(std::move(name));
    }
    target->addFeature(sanitizeName(feature));
  }

  // Names are written as sanitised, which leaves nothing to escape.
  void writeCategory(const CategoryNode& category) {
    out_ << "<Category Name='" << category.name() << "' "
         << (category.name() == rootCategoryName ? "NameSpace='Standard'" : "") << " >\n";
    for (const CategoryNode& child : category.children()) element("pFeature", std::string_view(child.name()));
    for (const std::string& feature : category.features()) element("pFeature", std::string_view(feature));
    out_ << "</Category>\n";
    for (const CategoryNode& child : category.children()) writeCategory(child);
  }

  XmlText out_;
  CategoryNode root_{std::string(rootCategoryName)};
};

}  // namespace

ParameterInfoBuilderXML::ParameterInfoBuilderXML(const ParameterInfoStore& store, FgGxWrapper& wrapper,
                                                 std::int32_t port)
    : store_(store), wrapper_(wrapper), port_(port) {}

std::string ParameterInfoBuilderXML::build() const {
  return DocumentWriter().write(store_, textOf(wrapper_.getTypeName()), port_);
}

}  // namespace velq
