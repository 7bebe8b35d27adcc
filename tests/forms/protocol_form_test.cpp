// The protocol dialog's rows, in their order, from the configuration, the run-time values and the system.
#include "core/forms/protocol_form.hpp"

#include <gtest/gtest.h>

#include "core/competition/fixed_text.hpp"
#include "core/platform/cp1252.hpp"
#include "support/context_fixture.hpp"
#include "support/fakes.hpp"

namespace wex::forms {
namespace {

// The fixture fills the configuration fields and the start time that the rows read.
// FixedSystemInfo supplies the computer name and the user name.
struct ProtocolFormTest : ::testing::Test, test::ContextFixture<> {
  test::FixedSystemInfo system;
  const std::string start = "9.12.2026,  7:05:09";

  ProtocolFormTest() {
    ctx.intdat.startzeit = start;
    SetFieldText(ctx.cnf.programmtitel, "Halle 1");
    SetFieldText(ctx.cnf.datenpfad, "C:\\Tarvisco");
    SetFieldText(ctx.cnf.ausgabepfad, "C:\\Ausgabe");
    SetFieldText(ctx.cnf.upload_server, "ftp.verein.de");
    SetFieldText(ctx.cnf.upload_verzeichnis, "/ergebnisse");
    ctx.cnf.timer_sekunden = 300;
  }
};

TEST_F(ProtocolFormTest, every_row_in_its_order_with_the_upload_off_and_no_run_yet) {
  ctx.cnf.upload_aktiv = 0;
  // Twelve rows come in a fixed order. 300 seconds read as "5  Min." with two blanks, and with no
  // run yet the count is "0".
  const std::vector<ProtocolRow> expected = {
      {"Programmstart:", start},
      {"Coputername:", "HALLE-PC"},
      {"Benutzername:", "schuetzenmeister"},
      {"Programmname:", "Halle 1"},
      {"CSS-File:", ""},
      {"Quellpfad:", "C:\\Tarvisco"},
      {"Zielpfad:", "C:\\Ausgabe"},
      {"Upload:", "nicht aktiviert"},
      {"Timertakt:", "5  Min."},
      {"Timer:", "nicht aktiviert"},
      {"Anzahl Durchläufe"_w, ""},
      {"seit Programmstart:", "0"},
  };
  EXPECT_EQ(ProtocolRows(ctx, system), expected);
}

TEST_F(ProtocolFormTest, the_upload_target_the_timer_and_the_runs_follow_the_running_program) {
  ctx.cnf.upload_aktiv = 1;
  ctx.cnf.timer_ein = 1;
  ctx.intdat.generierungszaehler = 3;  // two successful runs
  SetFieldText(ctx.cnf.css_datei, "C:\\css\\Halle.css");
  system.computer = "";  // not told by the system: empty, nothing reported
  // With the upload on, the row changes its label and joins the server and the directory. The run
  // count is one less than the counter, so 3 shows as 2.
  const auto rows = ProtocolRows(ctx, system);
  ASSERT_EQ(rows.size(), 12u);
  EXPECT_EQ(rows[1], (ProtocolRow{"Coputername:", ""}));
  EXPECT_EQ(rows[4], (ProtocolRow{"CSS-File:", "C:\\css\\Halle.css"}));
  EXPECT_EQ(rows[7], (ProtocolRow{"Upload nach:", "ftp.verein.de/ergebnisse"}));
  EXPECT_EQ(rows[9], (ProtocolRow{"Timer:", "aktiviert"}));
  EXPECT_EQ(rows[11], (ProtocolRow{"seit Programmstart:", "2"}));
}

}  // namespace
}  // namespace wex::forms
