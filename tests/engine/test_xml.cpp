/*
 * Checks the XML helpers built on pugixml: parsing a string into a document, reading attributes
 * and text, and running XPath queries relative to a node. Failures come back as null or as an
 * empty result, so the tests read the log as well to tell a reported failure from a plain absence,
 * and the fixture captures the log around each test for that. Nodes are only handles into the
 * parsed document, so a test has to keep its document alive while it uses them.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/Xml.h"

using namespace engine;

namespace {

class XmlTest : public ::testing::Test {
 protected:
  void SetUp() override { Log::startCapture(); }
  void TearDown() override { Log::stopCapture(); }

  // An attribute in the set would give an empty id, since node() is null for it; such queries are
  // checked by size instead.
  static std::vector<std::string> ids(const pugi::xpath_node_set& set) {
    std::vector<std::string> out;
    for (const pugi::xpath_node& n : set) out.push_back(xml::attr(n.node(), "id"));
    return out;
  }
};

// The ids of the X elements follow document order, and 3 lies inside 2, so child and descendant
// queries give different answers.
constexpr const char* kTree = R"(<root>
  <X id="1"/>
  <group>
    <X id="2"><X id="3"/></X>
    <Y id="y"/>
  </group>
  <X id="4"/>
</root>)";

TEST_F(XmlTest, ParseAcceptsUtf8WithOrWithoutByteOrderMark) {
  for (std::string text : {std::string("<课程 名称=\"高数\">微积分</课程>"),
                           std::string("\xEF\xBB\xBF<课程 名称=\"高数\">微积分</课程>")}) {
    auto doc = xml::parse(text, "courses.xml");
    ASSERT_NE(doc, nullptr);
    const pugi::xml_node course = doc->child("课程");
    EXPECT_EQ(xml::attr(course, "名称"), "高数");
    EXPECT_EQ(xml::innerText(course), "微积分");
  }
  EXPECT_TRUE(Log::captured().empty());
}

TEST_F(XmlTest, ParseFailureLogsNameReasonAndPosition) {
  EXPECT_EQ(xml::parse("<a>\n  <b></a>", "events.xml"), nullptr);
  ASSERT_EQ(Log::captured().size(), 1u);
  const std::string& msg = Log::captured()[0];
  EXPECT_TRUE(Log::contains("events.xml", LogLevel::Error));
  EXPECT_NE(msg.find("line 2"), std::string::npos) << msg;
  EXPECT_NE(msg.find("mismatch"), std::string::npos) << msg;  // pugixml's description

  // None of these may yield a partial tree; bare text fails because it holds no element.
  for (const char* bad : {"", "   ", "<a>", "<a b=1/>", "text only", "<a/><b/>junk<"}) {
    EXPECT_EQ(xml::parse(bad, "bad.xml"), nullptr) << bad;
  }
}

TEST_F(XmlTest, InnerTextConcatenatesAllDescendantTextInOrder) {
  auto doc = xml::parse(
      "<a>x<b>y<![CDATA[<z>&]]><c>1</c></b><!--not text--><?pi no?>w &lt;&amp;&#x4E2D;</a>", "t");
  ASSERT_NE(doc, nullptr);
  const pugi::xml_node a = doc->child("a");
  // CDATA counts as text and entities are decoded; the comment and the processing instruction add
  // nothing.
  EXPECT_EQ(xml::innerText(a), "xy<z>&1w <&中");
  EXPECT_EQ(xml::innerText(a.child("b")), "y<z>&1");
  EXPECT_EQ(xml::innerText(a.child("b").first_child()), "y");  // a text node itself
  EXPECT_EQ(xml::innerText(*doc), "xy<z>&1w <&中");
  EXPECT_EQ(xml::innerText(a.child("missing")), "");

  auto empty = xml::parse("<a><b/><c></c></a>", "t");
  EXPECT_EQ(xml::innerText(empty->child("a")), "");
}

TEST_F(XmlTest, InnerTextHandlesDeepNesting) {
  std::string text = "<r>";
  constexpr int kDepth = 20000;
  for (int i = 0; i < kDepth; ++i) text += "<n>";
  text += "deep";
  // Each level also has text after its child, so the walk must come back up through all 20000
  // levels; one call per level would need that many stack frames.
  for (int i = 0; i < kDepth; ++i) text += "</n>t";
  text += "</r>";
  auto doc = xml::parse(text, "deep");
  ASSERT_NE(doc, nullptr);
  EXPECT_EQ(xml::innerText(*doc), "deep" + std::string(kDepth, 't'));
}

TEST_F(XmlTest, AttrIsEmptyWhenAbsent) {
  auto doc = xml::parse(R"(<a k="v" empty=""/>)", "t");
  const pugi::xml_node a = doc->child("a");
  EXPECT_EQ(xml::attr(a, "k"), "v");
  EXPECT_EQ(xml::attr(a, "empty"), "");
  // Same answer as for an empty value: attr() alone cannot tell the two apart. A null node or a
  // null name gives it as well.
  EXPECT_EQ(xml::attr(a, "nope"), "");
  EXPECT_EQ(xml::attr(a.child("none"), "k"), "");
  EXPECT_EQ(xml::attr(a, nullptr), "");
}

TEST_F(XmlTest, SelectRelativeToContextNode) {
  auto doc = xml::parse(kTree, "tree");
  ASSERT_NE(doc, nullptr);
  const pugi::xml_node root = doc->child("root");
  const pugi::xml_node group = root.child("group");
  using V = std::vector<std::string>;
  EXPECT_EQ(ids(xml::select(group, "./X")), (V{"2"}));
  EXPECT_EQ(ids(xml::select(root, "./X")), (V{"1", "4"}));
  EXPECT_EQ(ids(xml::select(group, "X")), (V{"2"}));
  EXPECT_EQ(ids(xml::select(group, "descendant::X")), (V{"2", "3"}));
  EXPECT_EQ(ids(xml::select(group, ".//X")), (V{"2", "3"}));
  EXPECT_EQ(ids(xml::select(group, "//X")), (V{"1", "2", "3", "4"}));  // absolute
  EXPECT_EQ(ids(xml::select(group, "../X")), (V{"1", "4"}));
  // Comes back in document order, not in the order the union names them.
  EXPECT_EQ(ids(xml::select(root, "//X[@id='4'] | //X[@id='1']")), (V{"1", "4"}));
  EXPECT_EQ(ids(xml::select(root, "group/*")), (V{"2", "y"}));
  EXPECT_TRUE(xml::select(group, "./Z").empty());
  // Even an absolute path needs a node to start from; a null one selects nothing and, as the check
  // at the end shows, logs nothing.
  EXPECT_TRUE(xml::select(pugi::xml_node(), "//X").empty());

  EXPECT_EQ(xml::attr(xml::selectOne(group, "descendant::X"), "id"), "2");
  // The last X child of each parent, not the last X of the document.
  EXPECT_EQ(ids(xml::select(root, "//X[last()]")), (V{"2", "3", "4"}));
  EXPECT_EQ(xml::attr(xml::selectOne(root, "//X[last()]"), "id"), "2");
  EXPECT_FALSE(xml::selectOne(root, "Z"));
  EXPECT_FALSE(xml::selectOne(root, "X/@id"));  // attributes are not nodes to return
  EXPECT_EQ(xml::select(root, "X/@id").size(), 2u);
  EXPECT_TRUE(Log::captured().empty());
}

TEST_F(XmlTest, InvalidQueriesAreLoggedAndSelectNothing) {
  auto doc = xml::parse(kTree, "tree");
  const pugi::xml_node root = doc->child("root");
  // Two kinds of mistake end the same way: X[ does not compile, while count(//X) and string(X) are
  // valid XPath but give a number or a string, not nodes.
  for (const char* query : {"//[", "X[", "", "count(//X)", "1 + 1", "string(X)"}) {
    Log::startCapture();
    EXPECT_TRUE(xml::select(root, query).empty()) << query;
    EXPECT_FALSE(xml::selectOne(root, query)) << query;
    EXPECT_TRUE(Log::contains(std::string("\"") + query + "\"", LogLevel::Error)) << query;
  }
  EXPECT_TRUE(xml::select(root, nullptr).empty());
}

}  // namespace
