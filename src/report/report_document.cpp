/*
 * Writes what surrounds the cases of a calculation sheet: the head with its inline styles, then,
 * after the cases, the summary page, the method section and the closing tags. write_document_start
 * comes first, the cases' sections go to the same output next, and write_document_end comes last,
 * when the summary and the methods used are complete. The method section is put together from
 * fixed HTML pieces, chosen by the unit system, the recorded methods and the charts drawn. Both
 * calls need the same DocumentFrame, whose cost_charts picks the styles in one and the explanation
 * in the other.
 */
#include "report/report_document.h"

#include "report/report_cost_chart.h"
#include "report/report_html.h"

namespace {

// Screen and print alike; a case's section takes at most two pages of A4 or US Letter within its
// margins, and each starts a page, its title block and heading on each. The status lines are
// yellow on red for a warning and yellow on blue for a caution; the page margin numbers the pages
// over the whole document.
constexpr std::string_view style_sheet = R"(
:root{font-family:"DejaVu Sans",Arial,sans-serif;font-size:8pt;color:#000;background:#fff}
body{margin:0 auto;max-width:190mm;padding:6mm;display:flex;flex-direction:column}
body>section{width:100%}
section.summary{order:-1}
table.summary td{white-space:nowrap}
table.summary td[colspan]{white-space:normal}
table.summary td.status{font-weight:bold}
td.status.ok{color:#060}
td.status.caution{color:#00a}
td.status.warning,td.status.refused{color:#a00}
h1{font-size:15pt;margin:2mm 0 1mm}
p.made{margin:0 0 4mm;color:#444}
h2{font-size:11pt;margin:1mm 0;border-bottom:1px solid #444;text-align:left}
h2 .time{font-size:8pt;font-weight:normal}
h3{font-size:10pt;margin:2mm 0 1mm}
section.case,section.method{break-before:page}
table.page{width:100%;border-collapse:collapse;font-size:8pt}
table.page>thead>tr>th,table.page>tbody>tr>td{border:0;padding:0;font-weight:normal;text-align:left}
.title-block{display:grid;grid-template-columns:1.4fr 1fr 1fr;border:1px solid #000;font-size:7pt}
.title-block .column{border-left:1px solid #000;padding:0.5mm 1.5mm}
.title-block .column:first-child{border-left:0}
.title-block .label{display:inline-block;width:17mm;color:#444}
.title-block .field{display:inline-block;min-width:28mm;min-height:3.2mm;border-bottom:0.5px solid #888;font-weight:bold;white-space:nowrap}
.tables{display:grid;grid-template-columns:1fr 1fr;gap:4mm}
table{border-collapse:collapse;width:100%;font-size:7pt;margin-bottom:2mm}
caption{text-align:left;font-weight:bold;font-size:8.5pt}
th,td{border-bottom:1px solid #ccc;padding:0.1mm 1mm;text-align:left;vertical-align:top}
tbody th{font-weight:normal}
tr.group th{font-weight:bold;background:#eee}
td.num{text-align:right;font-variant-numeric:tabular-nums;white-space:nowrap}
td.none{color:#888}
td.verdict.pass{color:#060;font-weight:bold}
td.verdict.caution{color:#00a;font-weight:bold}
td.verdict.warning{color:#a00;font-weight:bold}
code{font-family:"DejaVu Sans Mono",monospace;font-size:6.5pt}
.mark{background:#eee;padding:0 1mm;font-size:6pt;white-space:nowrap}
.mark.derived{background:#dde8f6}
p.check{padding:1mm 2mm;margin:1mm 0;font-size:7.5pt}
p.check.warning,p.check.refused{color:#ff5;background:#a00}
p.check.caution{color:#ff5;background:#00a}
p.check.ok{background:#e6f2e6}
.pictures{display:grid;grid-template-columns:1fr 1fr;gap:4mm;margin-top:2mm;break-inside:avoid}
figure{margin:0}
figcaption{font-weight:bold;text-align:center;font-size:8pt}
svg{width:100%;height:auto;display:block}
svg text{font-family:"DejaVu Sans",Arial,sans-serif}
svg .tick{font-size:7px}
svg .title{font-size:8px}
svg .static-label,svg .design-label,svg .choke-label,svg .limit-label,svg .size-label{font-size:7px}
svg .axis{stroke:#000;stroke-width:.8}
svg .grid{stroke:#e4e4e4;stroke-width:.5}
svg .curve{fill:none;stroke:#0050a0;stroke-width:1.5}
svg .static{stroke:#555;stroke-dasharray:4 3}
svg .choke,svg .design-flow{stroke:#a00;stroke-dasharray:3 2}
svg .design{fill:#a00}
svg .size-loss{fill:none;stroke:#0050a0;stroke-width:1}
svg .size-velocity{fill:none;stroke:#b35900;stroke-width:1}
svg .size-mark .loss{fill:#fff;stroke:#0050a0;stroke-width:1}
svg .size-mark .velocity{fill:#fff;stroke:#b35900;stroke-width:1}
svg .size-mark.meets .loss,svg .loss{fill:#0050a0}
svg .size-mark.meets .velocity,svg .velocity{fill:#b35900}
svg .size-mark .refused-size{font-size:7px;fill:#a00}
svg .limit-loss{stroke:#0050a0;stroke-dasharray:4 2}
svg .limit-velocity{stroke:#b35900;stroke-dasharray:4 2}
svg .own-size{stroke:#000;stroke-dasharray:2 2}
svg .smallest{stroke:#070;stroke-width:1.2}
p.no-chart{color:#444}
section.method{font-size:8pt}
section.method p{margin:1mm 0}
@page{margin:10mm 12mm 12mm;@bottom-right{content:"Page " counter(page) " of " counter(pages);font:7pt "DejaVu Sans",Arial,sans-serif}}
@media print{body{max-width:none;padding:0}*{print-color-adjust:exact;-webkit-print-color-adjust:exact}}
)";

constexpr std::string_view si_method_section = R"(<h2>SI units</h2>
<p>The sheet is in SI units. The calculation below is made in US customary units: every SI input is converted to its US value, and every figure back to SI, by the exact factors of NIST SP 811 (2008): 1 ft = 0.3048 m, 1 in = 25.4 mm, 1 lb = 0.45359237 kg, 1 psi = 6.894757293168361 kPa, 1 hp = 0.745699871582270 kW, &#176;C = (&#176;F &#8722; 32) / 1.8; a nominal size is its DN. An Nm&#179; is a gas at 0 &#176;C and 101.325 kPa.</p>
)";

// Ends under the friction heading, so that the paragraphs on the friction factor and the fittings
// can follow there. As an example of its formulas, f = 0.02, L = 100 ft, D = 0.5 ft and V = 8 ft/s
// give h = 0.02 x 200 x 64 / 64.348 = 3.98 ft, which at 62.4 lb/ft3 is a loss of 1.72 psi.
constexpr std::string_view method_section_before_friction =
    R"(<h2>Method</h2>
<p>Every case is computed as <code>kalvor batch</code> computes it: the same defaults, refusals and digits. The tables give every figure to four significant digits; its full digits are in its <code>data-value</code> and in its tooltip.</p>
<h3>Friction loss</h3>
<p><b>Darcy&#8211;Weisbach.</b> Friction head h = f &#183; (L / D) &#183; V&#178; / (2 g), with the Darcy friction factor f, the total equivalent length L (ft), the inside diameter D (ft), the velocity V (ft/s) and g = 32.174 ft/s&#178;. The pressure loss is &#961; &#183; h / 144 psi, the hydraulic horsepower h &#183; w / 33000, w the mass flow in lb/min.</p>
)";

// Begins with a paragraph that still belongs to the friction heading and ends under the pictures'
// heading, where the cost and pump paragraphs are added; moving either end would put text under
// the wrong heading. The limits and counts are typed into the text, not taken from constants, so
// they must be changed along with the checks and the curve. The 31 flows are 150 / 5 steps and the
// one at zero.
constexpr std::string_view method_section_after_fittings =
    R"(<p><b>Pump duty.</b> Total head = friction head + static head (the elevation change); total pressure change = loss + &#961; &#183; elevation / 144; brake horsepower = total hydraulic horsepower / efficiency.</p>
<h3>Gas and steam</h3>
<p><b>Isothermal flow.</b> The outlet pressure P2 solves P1&#178; &#8722; P2&#178; = (G&#178; P1 / (&#961;1 g)) (f L / D + 2 ln(P1 / P2)), pressures in lbf/ft&#178;, G = &#961;1 V1 the mass flux (Crane TP-410, the compressible flow equation with its acceleration term); of its roots the one at or above P2* = G &#8730;(P1 / (&#961;1 g)), where the outlet reaches the isothermal speed of sound, is taken, and with none the line is choked. The outlet pressure is P2 less the static head at the mean density.</p>
<p><b>Gas density.</b> &#961; = 144 P &#183; 28.9647 SG / (Z &#183; 1545.35 &#183; (T + 460)) lb/ft&#179;, the real-gas law; standard conditions 60 &#176;F and 14.7 psia.</p>
<p><b>Steam tables.</b> IAPWS-IF97 (revised release 2007): the saturation line of region 4 and the density of region 2; the viscosity of the IAPWS 2008 release without its critical enhancement.</p>
<h3>Checks</h3>
<p>Loss above the inlet pressure of a liquid: mass balance. Choked flow and the pressure-loss ratio of gas and steam (above 0.10 caution, above 0.40 warning): Crane TP-410. Erosional velocity Ve = 100 / &#8730;&#961;: API RP 14E, continuous service. Liquid velocity above 15 ft/s: the common liquid line sizing limit. The critical zone 2000 &#8804; Re &lt; 4000, and laminar flow through fittings whose K values hold for turbulent flow: Crane TP-410.</p>
<h3>Pictures</h3>
<p><b>System curve.</b> The case at 31 flows, every 5 % from 0 to 150 % of its own, each computed as the case's batch row with its flow changed: for a liquid the total head, which at zero flow is the static head; for gas and steam the outlet pressure, which at zero flow is the inlet pressure, its points past choking left out.</p>
<p><b>Size chart.</b> The case at every nominal size of its schedule that the pipe table has, each computed as <code>kalvor size</code> computes it (the case's batch row with that size): the loss per 100 ft that the limit judges and the velocity (for gas and steam at the outlet), in two panels over one size axis on scales of decades, with the limits given; a size meets them when no check but the caution of laminar flow through fittings applies and it keeps both limits. The case's own size and the smallest size that meets the limits are marked.</p>
)";

// A paragraph for each method, in the order of its enumerators.
constexpr std::array<std::string_view, 2> friction_paragraphs = {
    R"(<p><b>Friction factor.</b> Below Re 2000 the laminar f = 64 / Re (Hagen&#8211;Poiseuille); from Re 2000 the Colebrook&#8211;White equation 1 / &#8730;f = &#8722;2 log&#8321;&#8320;(&#949; / (3.7 D) + 2.51 / (Re &#8730;f)) (C. F. Colebrook, J. Inst. Civil Eng. 11, 1939), &#949; the absolute roughness, solved by bisection to 0.0002.</p>
)",
    R"(<p><b>Friction factor, colebrook.</b> Below Re 2000 the laminar f = 64 / Re (Hagen&#8211;Poiseuille); from Re 2000 the Colebrook&#8211;White equation 1 / &#8730;f = &#8722;2 log&#8321;&#8320;(&#949; / (3.7 D) + 2.51 / (Re &#8730;f)) (C. F. Colebrook, J. Inst. Civil Eng. 11, 1939), &#949; the absolute roughness, solved to 1e-12 relative in f (D. Clamond, Ind. Eng. Chem. Res. 48, 2009).</p>
)",
};
// A method added to the words without a paragraph here stops the build. The count is all that is
// compared: the order has to be kept by hand, since a paragraph is picked by its enumerator's
// number.
static_assert(friction_paragraphs.size() == friction_method_words.size());

constexpr std::array<std::string_view, 3> fittings_paragraphs = {
    R"(<p><b>Valves and fittings.</b> The resistance coefficient method (Crane Co., Flow of Fluids Through Valves, Fittings, and Pipe, TP-410): a fitting of coefficient K loses as much as K &#183; D / f of straight pipe, its K taken from the tables' row of the nominal size.</p>
)",
    R"(<p><b>Valves and fittings, 2k.</b> Hooper's 2-K method (W. B. Hooper, Chem. Eng., Aug. 24, 1981): K = K<sub>1</sub> / Re + K<sub>&#8734;</sub> (1 + 1 / D), D the inside diameter in inches, and K &#183; D / f of straight pipe; a kind Hooper gives no constants for (ball and plug valves, the entrance, the exit, the control valve, the other fitting) keeps its Crane K.</p>
)",
    R"(<p><b>Valves and fittings, 3k.</b> Darby's 3-K method (R. Darby, Chem. Eng., 1999): K = K<sub>1</sub> / Re + K<sub>i</sub> (1 + K<sub>d</sub> / D<sup>0.3</sup>), D the nominal size in inches, and K &#183; D / f of straight pipe; a kind Darby gives no constants for (the butterfly valve, the entrance, the exit, the control valve, the other fitting) keeps its Crane K.</p>
)",
};
// MethodsUsed sizes its flags by the same words, so equal counts also keep the loop over these
// paragraphs inside that array.
static_assert(fittings_paragraphs.size() == fittings_method_words.size());

// At 8 % over 20 years (1 + i)^n is 4.661 and CRF = 0.08 x 4.661 / 3.661 = 0.1019, so an installed
// cost of 10000 is about 1019 a year. At no interest the formula would be 0 / 0, hence the
// separate 1 / n, here 0.05. The adjoining literals are joined as they stand, so a piece that ends
// between words needs its trailing space.
constexpr std::string_view cost_chart_method =
    "<p><b>Cost chart.</b> Each size as <code>kalvor size --economic</code> costs it: the "
    "installed cost is the cost per length times the straight length (the fittings are left out "
    "of the cost, their loss still counts in the power); the yearly capital cost is the installed "
    "cost times the capital recovery factor CRF = i (1 + i)<sup>n</sup> / ((1 + i)<sup>n</sup> "
    "&#8722; 1), at 0 CRF = 1 / n; the yearly energy cost is the power times the hours a year "
    "times the price of a kWh. For a liquid the power is the hydraulic power of the friction and "
    "static head, w &#183; H; for a gas the isothermal compression power that restores the loss, "
    "w &#183; 144 &#183; P<sub>1</sub> / &#961;<sub>1</sub> &#183; ln(P<sub>1</sub> / "
    "P<sub>out</sub>) ft&#183;lbf/s; each over the pump's and the motor's efficiencies, and 0 "
    "below 0 (Peters, Timmerhaus and West, <i>Plant Design and Economics for Chemical "
    "Engineers</i>; Darby, <i>Chemical Engineering Fluid Mechanics</i>). The size with the least "
    "total that meets the limits is marked; steam lines, choked sizes and sizes without a price "
    "are not costed.</p>\n";

// With a design point of 100 flow and 90 head, the one-point form gives 4/3 x 90 = 120 at no flow,
// 90 at the design flow and 0 at twice that flow. The 41 flows make 40 equal steps of 2.5 %. For
// NPSH, 13 psi above the vapour pressure at 62.4 lb/ft3 is 13 x 144 / 62.4 = 30 ft, to which a
// velocity of 8 ft/s adds about 1 ft.
constexpr std::string_view pump_chart_method =
    "<p><b>Pump and system curves.</b> A pump's curve is given by points of flow and head: one "
    "point, the design point, gives H = H<sub>d</sub> (4/3 &#8722; (1/3) (Q / "
    "Q<sub>d</sub>)&#178;); three points from no flow give H = A &#8722; B Q<sup>C</sup> through "
    "them; two, or four or more, the straight lines between them (the forms of EPANET). No curve "
    "is extended beyond its last point. The system curve is the head the line needs at 41 flows "
    "from none to the pump curve's last, each the line marched at that flow: its lift, the "
    "pressure it gains to its delivery as head, (P<sub>delivery</sub> &#8722; P<sub>in</sub>) "
    "&#183; 144 / &#961;, and the friction and fittings head of every segment. The operating "
    "point is the flow at which the line's outlet, the pump's head added, is the destination's "
    "pressure, narrowed by bisection to 1e-12 of the flow. NPSH available = (P &#8722; "
    "P<sub>v</sub>) &#183; 144 / &#961; + V&#178; / (2 g) ft, P the pressure just before the "
    "pump and P<sub>v</sub> the vapour pressure: below the NPSH required it is a warning, and a "
    "margin NPSHa / NPSHr below 1.1 a caution (ANSI/HI 9.6.1).</p>\n";

// A page of the document's own, under the title block of the project and the document.
void start_document_pages(TextOut& out, std::string_view css_class, const DocumentFrame& frame) {
  // The project and the document's own fields are filled in and the rest is left empty, as these
  // pages belong to no one case. The class has to be one the style sheet knows: "summary" moves
  // the page to the front, and "method" starts a new page. The caller ends what is opened here
  // with end_titled_section.
  start_titled_section(out, css_class, {}, {frame.project, {}, {}, false, frame.fields});
  start_titled_content(out);
}

}  // namespace

// Leaves the body element open, so that the cases' sections become its direct children; the style
// sheet's width rule and its ordering of the sections apply to direct children.
void write_document_start(TextOut& out, const DocumentFrame& frame) {
  out.put("<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>");
  // The title is free text, so characters that HTML would read as markup go out as references. The
  // style text below is put as it stands, since references are not decoded inside a style element.
  write_html_text(out, frame.title);
  out.put("</title>\n<style>");
  out.put(style_sheet);
  // The styles go in the head, so whether there will be cost charts must be known before the first
  // case is written.
  if (frame.cost_charts) out.put(cost_chart_style);
  // The style sheet's own @page rule sets the margins and the page numbers; this one adds the
  // size, and the two combine.
  out.put(frame.paper == Paper::a4 ? "@page{size:A4 portrait}\n" : "@page{size:letter portrait}\n");
  out.put("</style>\n</head>\n<body>\n");
}

void write_document_end(TextOut& out, const DocumentFrame& frame, UnitSystem system,
                        SheetSummary& summary, const MethodsUsed& methods) {
  // The summary is written after the cases, and comes before them on screen and paper through its
  // order of -1 in the body's flex column. Without that flex layout it would stay behind the
  // cases.
  start_document_pages(out, "summary", frame);
  out.put("<h1>");
  write_html_text(out, frame.title);
  // KALVOR_VERSION is joined to its neighbours as one literal, so it must be a macro that expands
  // to a quoted string.
  out.put("</h1>\n<p class=\"made\">Made by kalvor " KALVOR_VERSION ".</p>\n");
  summary.write_table(out, system);
  // The summary's section has to be closed before the method's is opened, or the second would be
  // nested in the first and no longer a child of the body.
  end_titled_section(out);
  start_document_pages(out, "method", frame);
  if (system == UnitSystem::si) out.put(si_method_section);
  out.put(method_section_before_friction);
  // The index serves as both the array position and the enumerator's value, so the enumerators
  // must count up from 0 without gaps. Cases that used different methods get a paragraph for each
  // of them; with none recorded, used() is true for value 0 alone.
  for (std::size_t i = 0; i < friction_paragraphs.size(); ++i)
    if (methods.used(static_cast<FrictionMethod>(i))) out.put(friction_paragraphs[i]);
  // The paragraphs come in the enumerators' order, whatever the order of the cases: a sheet whose
  // cases used 3k first and then the method numbered 0 still explains number 0 first.
  for (std::size_t i = 0; i < fittings_paragraphs.size(); ++i)
    if (methods.used(static_cast<FittingsMethod>(i))) out.put(fittings_paragraphs[i]);
  out.put(method_section_after_fittings);
  // The cost and pump charts' paragraphs join the pictures'.
  if (frame.cost_charts) out.put(cost_chart_method);
  // This flag is kept with the methods rather than in the frame, because the pump chart needs no
  // addition to the head and can be recorded while the lines are being written.
  if (methods.pump_chart()) out.put(pump_chart_method);
  end_titled_section(out);
  // Closes the body and html elements that write_document_start left open, so nothing may be
  // written to the document after this.
  out.put("</body>\n</html>\n");
}
