// The GenApi description of a port: the header, the block of each parameter kind, what is left out,
// escaping, the order of features and categories, and the buffer protocol of getParameterInfoXML.
#include "framework/ParameterInfoBuilderXML.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/AppletError.h"
#include "framework/AppletObject.h"
#include "framework/ParameterInfoStore.h"

namespace velq {
namespace {

// An applet object with nothing of its own but its model name; the tests fill its description tree.
class NamedApplet final : public AppletObject {
public:
  explicit NamedApplet(std::string typeName)
      : AppletObject(EntryGeneration::Current), typeName_(std::move(typeName)) {}
  bool loadParameterValues(Fg_ConfigFileParser&) override { return true; }
  void saveParameterValues(Fg_ConfigFileParser&) override {}
  // The overrides leave the parameter tree alone, so the store holds just what a test adds to it.
  // Nothing has to be removed before a test builds its own groups.
  void buildParameterInfo() override {}
  // The pointer refers to the string in typeName_, which is not changed after construction, so it
  // stays valid as long as the applet object lives.
  const char* getTypeName() override { return typeName_.c_str(); }
  void setParameterById(std::int32_t, const void*, std::int32_t, std::int32_t) override {}
  void getParameterById(std::int32_t, void*, std::int32_t, std::int32_t) override {}
  void registerParameters() override {}
  void bindDesignRegisters() override {}
  void initTriggerOutputs() override {}
  void applyDefaultParameters() override {}

private:
  std::string typeName_;
};

// The name goes into the text as given, so the caller passes it already escaped: a model named A&B
// needs "A&amp;B" here. The text ends with a single line feed, and the first block or the Root
// category follows directly.
std::string headerOf(const std::string& escapedModelName) {
  return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
         "\n"
         "<RegisterDescription\n"
         "ModelName=\"" + escapedModelName + "\"\n"
         "VendorName=\"Velquist\"\n"
         "StandardNameSpace=\"None\"\n"
         "SchemaMajorVersion=\"1\"\n"
         "SchemaMinorVersion=\"0\"\n"
         "SchemaSubMinorVersion=\"1\"\n"
         "MajorVersion=\"1\"\n"
         "MinorVersion=\"0\"\n"
         "SubMinorVersion=\"0\"\n"
         "ProductGuid=\"0\"\n"
         "VersionGuid=\"0\"\n"
         "xmlns=\"http://www.genicam.org/GenApi/Version_1_0\"\n"
         "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
         "xsi:schemaLocation=\"http://www.genicam.org/GenApi/Version_1_0 GenApiSchema_Version_1_0.xsd\">\n";
}

// The name must match the one the fixture gives its applet, or the comparisons of whole documents
// fail.
const std::string header = headerOf("TetraPlaneMono8");
// DevicePort is the name that the pPort element of each register block refers to. It is declared
// once, behind the categories.
const std::string documentEnd = "<Port Name=\"DevicePort\"></Port>\n</RegisterDescription>\n";

// The document of a port whose one written parameter sits in a group of the given category.
std::string singleParameterDocument(const std::string& modelHeader, const std::string& block,
                                    const std::string& category, const std::string& feature) {
  // The separator is a line feed followed by a carriage return, in that order, and non-Root
  // categories have two spaces before the closing bracket. The documents are compared byte by
  // byte, so neither may be tidied up. With category "ImageProcessing" and feature "FG_WIDTH",
  // Root lists ImageProcessing, and that category lists FG_WIDTH.
  return modelHeader + block + "\n\r" +
         "<Category Name='Root' NameSpace='Standard' >\n<pFeature>" + category + "</pFeature>\n</Category>\n" +
         "<Category Name='" + category + "'  >\n<pFeature>" + feature + "</pFeature>\n</Category>\n" + documentEnd;
}

// The store belongs to the applet object, so tests that go through the builder directly and tests
// that call getParameterInfoXML see the same tree. GoogleTest makes a new fixture for each test,
// so no group carries over from one test to the next.
class ParameterInfoBuilderXMLTest : public ::testing::Test {
protected:
  // A new builder runs on each call, so the result shows the tree as it is at that moment. Tests
  // can reset the port, add other parameters and call this again.
  std::string document(std::int32_t port = 0) { return ParameterInfoBuilderXML(store, applet, port).build(); }

  // Held by pointer: an applet object's destructor may throw, a test fixture's may not.
  std::unique_ptr<NamedApplet> appletObject = std::make_unique<NamedApplet>("TetraPlaneMono8");
  // Members are initialised in the order of their declaration: appletObject has to stand before
  // this reference, and this one before store, which is obtained through it.
  NamedApplet& applet = *appletObject;
  ParameterInfoStore& store = applet.getParameterInfoStore();
};

TEST_F(ParameterInfoBuilderXMLTest, ParametersWithoutAFormInTheDescriptionAreLeftOutEverywhere) {
  ParameterInfoNode* camera = store.addGroup(0, nullptr, "Camera");
  // The second number after the access value 3 is 0 here, while the integers that do get a block
  // below have 1 in that place.
  store.addInteger(camera, "Hidden", "FG_HIDDEN", 0, 10, 1, 3, 1, 0, "", 700, 0);
  ParameterInfoNode* lut = store.addGroup(0, nullptr, "Lookup Table");
  store.addIntegerArray(lut, "LUT Values", "FG_LUT_VALUE", 256, 0, 255, 1, 7, 1, 1, "", 300001, 0);
  store.addIntegerArrayAlt(lut, "Alt Values", "FG_ALT_VALUE", 4, 0, 9, 1, 7, 1, 1, "", 300002, 0);
  store.addDoubleArray(lut, "Double Values", "FG_DOUBLE_VALUE", 4, 0, 9, 1, 7, 1, 1, "", 300003, 0);
  ParameterInfoNode* wide = store.addGroup(0, nullptr, "Wide");
  // Both 64-bit integer kinds are left out, like the three array kinds above. Since no parameter
  // of these groups is written, their categories are missing as well.
  store.addInteger64(wide, "Wide", "DRA_WIDE", 0, 1, 1, 3, 1, 1, nullptr, 1000016, 0);
  store.addSignedInteger64(wide, "Signed Wide", "DGXA_WIDE", -1, 1, 1, 3, 1, 1, "", 2000009, 0);
  // Integer, double, string and enumeration all get blocks in the next test, so it is not their
  // kind that keeps these four out. They share the group name, the DRA_ prefix, the null text and
  // ids from 1000008 to 1000024, and this test does not show which of these decides.
  ParameterInfoNode* registers = store.addGroup(0, nullptr, "Direct Register Access");
  store.addInteger(registers, "Register", "DRA_REGISTER", 0, 1, 1, 3, 1, 1, nullptr, 1000008, 0);
  store.addDouble(registers, "Rate", "DRA_RATE", 0.0, 1.0, 0.0, 3, 1, 1, nullptr, 1000012, 0);
  store.addString(registers, "File", "DRA_FILE", nullptr, 3, 1, 1, nullptr, 1000020, 0);
  store.addEnumeration(registers, "Mode", "DRA_MODE", 0, 3, 1, 1, nullptr, 1000024, 0);
  store.addGroup(0, nullptr, "Empty");

  // Root is written even when it has nothing to list. The separator of line feed and carriage
  // return is absent too, as it comes with a written block.
  EXPECT_EQ(document(), header + "<Category Name='Root' NameSpace='Standard' >\n</Category>\n" + documentEnd);
}

// The block is the expected text without the separator behind it, which singleParameterDocument
// adds. The feature is the name listed in the category, so it has no _Reg suffix.
struct BlockCase {
  const char* what;
  std::function<void(ParameterInfoStore&, ParameterInfoNode* group)> add;
  std::string block;
  std::string feature;
};

// The access value works as bits, 1 for reading and 2 for writing: 3 and 7 give RW, 1 gives RO, 2
// gives WO, and 4 leaves the element empty. An id of 0 drops Address, a step of 0 drops Inc, and
// an empty display name drops Description. Numbers have their register before the feature, an
// enumeration has it behind, and a string is a single block.
TEST_F(ParameterInfoBuilderXMLTest, EachParameterKindIsWrittenAsItsBlock) {
  const std::vector<BlockCase> cases = {
      {"unsigned integer",
       [](ParameterInfoStore& s, ParameterInfoNode* g) { s.addInteger(g, "Width", "FG_WIDTH", 8, 8192, 4, 3, 1, 1, "pixel", 100, 0); },
       R"(<IntReg Name="FG_WIDTH_Reg">
<Address>100</Address>
<Length>4</Length>
<AccessMode>RW</AccessMode>
<pPort>DevicePort</pPort>
<Sign>Signed</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>
<Integer Name='FG_WIDTH'>
<Description>Width</Description>
<pValue>FG_WIDTH_Reg</pValue>
<Min>8</Min>
<Max>8192</Max>
<Inc>4</Inc>
</Integer>)",
       "FG_WIDTH"},
      {"signed integer without a display name or a step, read only",
       [](ParameterInfoStore& s, ParameterInfoNode* g) { s.addSignedInteger(g, "", "DGXA_OFFSET", -5, 5, 0, 1, 1, 1, "", 2000042, 0); },
       R"(<IntReg Name="DGXA_OFFSET_Reg">
<Address>2000042</Address>
<Length>4</Length>
<AccessMode>RO</AccessMode>
<pPort>DevicePort</pPort>
<Sign>Signed</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>
<Integer Name='DGXA_OFFSET'>
<pValue>DGXA_OFFSET_Reg</pValue>
<Min>-5</Min>
<Max>5</Max>
</Integer>)",
       "DGXA_OFFSET"},
      {"transfer length, write only, full unsigned range",
       [](ParameterInfoStore& s, ParameterInfoNode* g) { s.addInteger(g, "Transfer Length", "FG_TRANSFER_LEN", 0, 4294967295u, 1, 2, 1, 1, "", 5000, 0); },
       R"(<IntReg Name="FG_TRANSFER_LEN_Reg">
<Address>5000</Address>
<Length>8</Length>
<AccessMode>WO</AccessMode>
<pPort>DevicePort</pPort>
<Sign>Signed</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>
<Integer Name='FG_TRANSFER_LEN'>
<Description>Transfer Length</Description>
<pValue>FG_TRANSFER_LEN_Reg</pValue>
<Min>0</Min>
<Max>4294967295</Max>
<Inc>1</Inc>
</Integer>)",
       "FG_TRANSFER_LEN"},
      {"integer with id 0 and no access bits",
       [](ParameterInfoStore& s, ParameterInfoNode* g) { s.addInteger(g, "Spare", "FG_SPARE", 1, 2, 0, 4, 1, 1, "", 0, 0); },
       R"(<IntReg Name="FG_SPARE_Reg">
<Length>4</Length>
<AccessMode></AccessMode>
<pPort>DevicePort</pPort>
<Sign>Signed</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>
<Integer Name='FG_SPARE'>
<Description>Spare</Description>
<pValue>FG_SPARE_Reg</pValue>
<Min>1</Min>
<Max>2</Max>
</Integer>)",
       "FG_SPARE"},
      {"float, its step not written",
       [](ParameterInfoStore& s, ParameterInfoNode* g) { s.addDouble(g, "Frequency", "FG_GEN_FREQ", 3.0, 125.0, 0.5, 7, 1, 1, "Hz", 30106, 0); },
       R"(<FloatReg Name="FG_GEN_FREQ_Reg">
<Address>30106</Address>
<Length>8</Length>
<AccessMode>RW</AccessMode>
<pPort>DevicePort</pPort>
<Endianess>LittleEndian</Endianess>
</FloatReg>
<Float Name="FG_GEN_FREQ">
<Description>Frequency</Description>
<pValue>FG_GEN_FREQ_Reg</pValue>
<Min>3</Min>
<Max>125</Max>
</Float>)",
       "FG_GEN_FREQ"},
      {"string",
       [](ParameterInfoStore& s, ParameterInfoNode* g) { s.addString(g, "Load File", "FG_LUT_CUSTOM_FILE", "*.lut", 7, 1, 1, "", 300000, 0); },
       R"(<StringReg Name="FG_LUT_CUSTOM_FILE">
<Description>Load File</Description>
<Address>300000</Address>
<Length>4096</Length>
<AccessMode>RW</AccessMode>
<pPort>DevicePort</pPort>
</StringReg>)",
       "FG_LUT_CUSTOM_FILE"},
      {"enumeration, entries by value",
       [](ParameterInfoStore& s, ParameterInfoNode* g) {
         // The 2 is the number of entries, which are then filled in by index. Index 0 holds value
         // 1 and index 1 holds value 0, yet FG_OFF is expected first, so the value sets the order
         // and not the index.
         ParameterInfoNode* invert = s.addEnumeration(g, "Invert", "FG_PROCESSING_INVERT", 2, 7, 1, 1, "", 300005, 0);
         ParameterInfoStore::setEnumEntry(invert, 0, "On", 1, "FG_ON");
         ParameterInfoStore::setEnumEntry(invert, 1, "Off", 0, "FG_OFF");
       },
       R"(<Enumeration Name='FG_PROCESSING_INVERT'>
<Description>Invert</Description>
<EnumEntry Name="FG_OFF">
<Value>0</Value>
</EnumEntry>
<EnumEntry Name="FG_ON">
<Value>1</Value>
</EnumEntry>
<pValue>FG_PROCESSING_INVERT_Reg</pValue>
</Enumeration>

<IntReg Name="FG_PROCESSING_INVERT_Reg">
<Address>300005</Address>
<Length>4</Length>
<AccessMode>RW</AccessMode>
<pPort>DevicePort</pPort>
<Sign>Unsigned</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>)",
       "FG_PROCESSING_INVERT"},
      {"enumeration: signed order, the later symbol of a shared value, no entry without a symbol",
       [](ParameterInfoStore& s, ParameterInfoNode* g) {
         // Three of the five entries come out: value 2 is used twice and one entry has no symbol.
         ParameterInfoNode* mode = s.addEnumeration(g, "Mode", "FG_MODE", 5, 3, 1, 1, "", 300010, 0);
         // Index 3 has the same value, 2, and its symbol FG_HIGH replaces this one in the
         // document.
         ParameterInfoStore::setEnumEntry(mode, 0, "High", 2, "FG_HIGH_OLD");
         ParameterInfoStore::setEnumEntry(mode, 1, "Low", -1, "FG_LOW");
         ParameterInfoStore::setEnumEntry(mode, 2, "Plain", 7, nullptr);
         ParameterInfoStore::setEnumEntry(mode, 3, "High", 2, "FG_HIGH");
         // This is the smallest 32-bit value, written as a subtraction because 2147483648 does not
         // fit an int. It also proves the signed order: compared as unsigned numbers, 2 would come
         // first and -1 last.
         ParameterInfoStore::setEnumEntry(mode, 4, "Least", -2147483647 - 1, "FG_LEAST");
       },
       R"(<Enumeration Name='FG_MODE'>
<Description>Mode</Description>
<EnumEntry Name="FG_LEAST">
<Value>-2147483648</Value>
</EnumEntry>
<EnumEntry Name="FG_LOW">
<Value>-1</Value>
</EnumEntry>
<EnumEntry Name="FG_HIGH">
<Value>2</Value>
</EnumEntry>
<pValue>FG_MODE_Reg</pValue>
</Enumeration>

<IntReg Name="FG_MODE_Reg">
<Address>300010</Address>
<Length>4</Length>
<AccessMode>RW</AccessMode>
<pPort>DevicePort</pPort>
<Sign>Unsigned</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>)",
       "FG_MODE"},
  };

  for (const BlockCase& c : cases) {
    // Without the reset, the groups of the earlier cases would still be in the tree and the
    // document would hold more than one parameter.
    store.resetPort(0);
    // The space in the group name is dropped for the category, which is why ImageProcessing is
    // expected below.
    c.add(store, store.addGroup(0, nullptr, "Image Processing"));
    EXPECT_EQ(document(), singleParameterDocument(header, c.block, "ImageProcessing", c.feature)) << c.what;
  }
}

TEST_F(ParameterInfoBuilderXMLTest, FloatLimitsTakeTwelveSignificantDigitsInTheShorterNotation) {
  // Exponents from -4 to 11 use plain notation, others the scientific one, as with printf's %.12g.
  // 62500000 has exponent 7 and stays plain, while 1e-7 falls below the range. 123456789012345 has
  // exponent 14, so it is cut to twelve digits and becomes 1.23456789012e+14.
  const std::vector<std::pair<std::pair<double, double>, std::string>> cases = {
      {{0.016, 62500000.0}, "<Min>0.016</Min>\n<Max>62500000</Max>\n"},
      {{1.0 / 3.0, -2.5}, "<Min>0.333333333333</Min>\n<Max>-2.5</Max>\n"},
      {{1e-7, 1e20}, "<Min>1e-07</Min>\n<Max>1e+20</Max>\n"},
      {{123456789012345.0, 0.0}, "<Min>1.23456789012e+14</Min>\n<Max>0</Max>\n"},
  };
  for (const auto& [limits, expected] : cases) {
    store.resetPort(0);
    store.addDouble(store.addGroup(0, nullptr, "Trigger"), "Rate", "FG_RATE", limits.first, limits.second, 0.0, 7,
                    1, 1, "", 30000, 0);
    // Each expected text holds both limits with their line ends, so digits behind the expected
    // ones would make the search fail.
    EXPECT_NE(document().find(expected), std::string::npos) << expected;
  }
}

TEST_F(ParameterInfoBuilderXMLTest, TextsAreEscapedAndCategoryEntriesKeepOnlyNameCharacters) {
  // The builder takes the model name from the applet it is given and the parameters from the
  // store, so this second applet can be combined with the fixture's tree.
  NamedApplet oddlyNamed("A&B");
  // The leading digit is dropped and the underscore kept, which makes the category D_Value.
  ParameterInfoNode* group = store.addGroup(0, nullptr, "3D_Value");
  // The name has all five characters that XML escapes. In the block they appear as entities, while
  // the category entry loses them and becomes FG_ABCDE.
  store.addInteger(group, "A<B & C", "FG_A\"B'C&D<E>", 0, 1, 0, 3, 1, 1, "", 42, 0);

  const std::string block = R"(<IntReg Name="FG_A&quot;B&apos;C&amp;D&lt;E&gt;_Reg">
<Address>42</Address>
<Length>4</Length>
<AccessMode>RW</AccessMode>
<pPort>DevicePort</pPort>
<Sign>Signed</Sign>
<Endianess>LittleEndian</Endianess>
</IntReg>
<Integer Name='FG_A&quot;B&apos;C&amp;D&lt;E&gt;'>
<Description>A&lt;B &amp; C</Description>
<pValue>FG_A&quot;B&apos;C&amp;D&lt;E&gt;_Reg</pValue>
<Min>0</Min>
<Max>1</Max>
</Integer>)";
  EXPECT_EQ(ParameterInfoBuilderXML(store, oddlyNamed, 0).build(),
            singleParameterDocument(headerOf("A&amp;B"), block, "D_Value", "FG_ABCDE"));
}

// The names of the integer registers in the order they stand in the document.
std::vector<std::string> registerOrder(const std::string& document) {
  const std::string start = "<IntReg Name=\"";
  std::vector<std::string> names;
  // Searching again from one character further on moves past the current match, so the loop ends
  // after the last register.
  for (std::size_t at = document.find(start); at != std::string::npos; at = document.find(start, at + 1)) {
    const std::size_t nameStart = at + start.size();
    // The name runs up to the _Reg suffix, so escaped names would be returned in their escaped
    // form.
    names.push_back(document.substr(nameStart, document.find("_Reg\"", nameStart) - nameStart));
  }
  return names;
}

TEST_F(ParameterInfoBuilderXMLTest, NewestGroupComesFirstAndCategoriesFollowTheOrderOfFirstUse) {
  // The name serves as display name and symbol, and the id is 1 throughout, so neither the display
  // name nor the id can explain the order found.
  const auto add = [&](ParameterInfoNode* group, const char* name, std::int32_t port = 0) {
    store.addInteger(group, name, name, 0, 1, 0, 3, 1, 1, "", 1, port);
  };
  ParameterInfoNode* camera = store.addGroup(0, nullptr, "Camera");
  add(camera, "FG_C1");
  add(store.addGroup(0, camera, "Statistics"), "FG_S1");
  ParameterInfoNode* roi = store.addGroup(0, nullptr, "ROI");
  // A group without a name gets no category. Its parameter is listed directly in Root, behind the
  // categories, although its register stands before FG_R1.
  add(store.addGroup(0, roi, ""), "FG_U1");
  add(roi, "FG_R1");
  ParameterInfoNode* trigger = store.addGroup(0, nullptr, "Trigger");
  add(trigger, "FG_T1");
  // A nested group becomes a category beside its parent, not inside it. FG_T3, added to the parent
  // afterwards, still joins FG_T1 in the Trigger category.
  add(store.addGroup(0, trigger, "Trigger Input"), "FG_T2");
  add(trigger, "FG_T3");
  // Camera already has a subgroup of this name, and the two share one category. FG_S2 comes first
  // in it, because Trigger is the newer top-level group and is written earlier.
  add(store.addGroup(0, trigger, "Statistics"), "FG_S2");
  // This group is on port 1 and must leave no trace in the document of port 0.
  add(store.addGroup(1, nullptr, "Other Port"), "FG_OTHER", 1);

  const std::string text = document();

  // Top-level groups appear newest first: Trigger, ROI, Camera. Inside a group, parameters and
  // subgroups keep the order in which they were added, so FG_T2 stands between FG_T1 and FG_T3.
  EXPECT_EQ(registerOrder(text),
            (std::vector<std::string>{"FG_T1", "FG_T2", "FG_T3", "FG_S2", "FG_U1", "FG_R1", "FG_C1", "FG_S1"}));
  const std::size_t categories = text.find("<Category Name='Root'");
  ASSERT_NE(categories, std::string::npos);
  EXPECT_EQ(text.substr(categories), R"(<Category Name='Root' NameSpace='Standard' >
<pFeature>Trigger</pFeature>
<pFeature>TriggerInput</pFeature>
<pFeature>Statistics</pFeature>
<pFeature>ROI</pFeature>
<pFeature>Camera</pFeature>
<pFeature>FG_U1</pFeature>
</Category>
<Category Name='Trigger'  >
<pFeature>FG_T1</pFeature>
<pFeature>FG_T3</pFeature>
</Category>
<Category Name='TriggerInput'  >
<pFeature>FG_T2</pFeature>
</Category>
<Category Name='Statistics'  >
<pFeature>FG_S2</pFeature>
<pFeature>FG_S1</pFeature>
</Category>
<Category Name='ROI'  >
<pFeature>FG_R1</pFeature>
</Category>
<Category Name='Camera'  >
<pFeature>FG_C1</pFeature>
</Category>
)" + documentEnd);
}

// getParameterInfoXML on a port with one parameter; bytes the call must not touch are 'x'.
class ParameterInfoXmlBufferTest : public ParameterInfoBuilderXMLTest {
protected:
  // The builder's own output serves as the reference, so these tests check how the text is
  // delivered and not what it says.
  void SetUp() override {
    store.addInteger(store.addGroup(0, nullptr, "ROI"), "Width", "FG_WIDTH", 8, 8192, 4, 3, 1, 1, "", 100, 0);
    text = document();
  }

  std::string text;
};

TEST_F(ParameterInfoXmlBufferTest, NullBufferAsksForTheSizeThatAnExactBufferThenReceives) {
  // The 3 would be far too small as a buffer size. With a null buffer it is ignored and
  // overwritten with the size needed.
  std::uint64_t size = 3;
  EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, &size), AppletError::Ok);
  EXPECT_EQ(size, text.size() + 1);
  EXPECT_EQ(applet.getLastError(), AppletError::Ok);

  // Four bytes more than the text leave one for the terminator and three that must keep their 'x'.
  std::vector<char> buffer(text.size() + 4, 'x');
  EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &size), AppletError::Ok);
  EXPECT_EQ(std::string(buffer.data(), text.size()), text);
  EXPECT_EQ(buffer[text.size()], '\0');
  EXPECT_EQ(std::string(buffer.begin() + static_cast<std::ptrdiff_t>(size), buffer.end()), "xxx");
  EXPECT_EQ(size, text.size() + 1);
}

TEST_F(ParameterInfoXmlBufferTest, LargerBufferIsZeroFilledUpToItsSizeAndNoFurther) {
  std::vector<char> buffer(text.size() + 8, 'x');
  // Five bytes beyond the text are offered, so the terminator and four more zeros are expected.
  // The last three bytes of the buffer lie outside the stated size.
  std::uint64_t size = text.size() + 5;
  EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &size), AppletError::Ok);
  EXPECT_EQ(std::string(buffer.data(), text.size()), text);
  EXPECT_EQ(std::string(buffer.begin() + static_cast<std::ptrdiff_t>(text.size()), buffer.end()),
            std::string(5, '\0') + "xxx");
  // On return the size is what the document needs, not what the caller offered.
  EXPECT_EQ(size, text.size() + 1);
}

TEST_F(ParameterInfoXmlBufferTest, BufferWithoutRoomForTheTerminatorIsRefusedUntouched) {
  // A size of 0 with a real buffer is refused and not taken as a question for the size. The last
  // value has room for the text but not for its terminator.
  for (const std::uint64_t given : {std::uint64_t{0}, std::uint64_t{1}, std::uint64_t{text.size()}}) {
    std::vector<char> buffer(text.size() + 1, 'x');
    std::uint64_t size = given;
    // Clearing the error makes the check below see the error of this call and not the one left by
    // the previous round.
    applet.setLastError(AppletError::Ok);
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer.data(), &size), AppletError::BufferTooSmall) << given;
    EXPECT_EQ(applet.getLastError(), AppletError::BufferTooSmall) << given;
    // A refusal does not report the size needed; the caller has to ask for it with a null buffer.
    EXPECT_EQ(size, given);
    EXPECT_EQ(std::string(buffer.begin(), buffer.end()), std::string(text.size() + 1, 'x')) << given;
  }
}

TEST_F(ParameterInfoXmlBufferTest, PortOutsideTheCamerasOrWithoutATreeIsUnsupported) {
  // SetUp filled port 0 alone, so port 1 has no tree here.
  for (const std::int32_t port : {-1, 1, 4}) {
    std::uint64_t size = 7;
    applet.setLastError(AppletError::Ok);
    EXPECT_EQ(applet.getParameterInfoXML(nullptr, port, nullptr, &size), AppletError::UnsupportedValue) << port;
    EXPECT_EQ(applet.getLastError(), AppletError::UnsupportedValue) << port;
    // The size keeps its old value on this error, so a caller must check the result before using
    // it.
    EXPECT_EQ(size, 7u) << port;
  }
}

TEST_F(ParameterInfoXmlBufferTest, MissingSizeIsAnInvalidArgument) {
  char buffer[8] = {};
  // Without a size the call fails whether or not there is a buffer, so a null buffer alone does
  // not make it a valid question for the size.
  EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, buffer, nullptr), AppletError::InvalidParameter);
  EXPECT_EQ(applet.getParameterInfoXML(nullptr, 0, nullptr, nullptr), AppletError::InvalidParameter);
  EXPECT_EQ(applet.getLastError(), AppletError::InvalidParameter);
}

}  // namespace
}  // namespace velq
