// The protocol dialog's rows.
#include "core/forms/protocol_form.hpp"

#include "core/competition/fixed_text.hpp"
#include "core/format.hpp"
#include "core/platform/cp1252.hpp"

namespace wex::forms {

// The rows are rebuilt on each call from ctx.cnf and ctx.intdat, so the dialog shows settings
// changed since the program started.
std::vector<ProtocolRow> ProtocolRows(const Context& ctx, const platform::SystemInfo& system) {
  const _cnfdat& cnf = ctx.cnf;
  std::vector<ProtocolRow> rows;
  rows.push_back({"Programmstart:", ctx.intdat.startzeit});
  rows.push_back({"Coputername:", system.ComputerName()});
  rows.push_back({"Benutzername:", system.UserName()});
  rows.push_back({"Programmname:", FieldString(cnf.programmtitel)});
  rows.push_back({"CSS-File:", FieldString(cnf.css_datei)});
  rows.push_back({"Quellpfad:", FieldString(cnf.datenpfad)});
  rows.push_back({"Zielpfad:", FieldString(cnf.ausgabepfad)});
  // Only the exact value 1 counts as active; the target shown is the server name followed directly
  // by the directory.
  if (cnf.upload_aktiv == 1)
    rows.push_back({"Upload nach:", FieldString(cnf.upload_server) + FieldString(cnf.upload_verzeichnis)});
  else
    rows.push_back({"Upload:", "nicht aktiviert"});
  // The period is stored in seconds and shown in whole minutes by integer division, e.g. 300
  // seconds shows "5  Min." and 90 shows "1  Min.".
  rows.push_back({"Timertakt:", Sprintf("%d  Min.", cnf.timer_sekunden / 60)});
  rows.push_back({"Timer:", cnf.timer_ein == 1 ? "aktiviert" : "nicht aktiviert"});
  // A caption row with an empty value. The next row carries the count, shown as the generation
  // counter less one.
  rows.push_back({"Anzahl Durchläufe"_w, ""});
  rows.push_back({"seit Programmstart:", Sprintf("%d", ctx.intdat.generierungszaehler - 1)});
  return rows;
}

}  // namespace wex::forms
