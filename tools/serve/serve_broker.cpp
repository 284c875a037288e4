/*
 * Applies one broker request through the same schedule form the game uses, then answers with the
 * schedules read back from the game state.
 */
#include "forms/broker_schedule_model.h"
#include "serve_answers.h"
#include "serve_form.h"
#include "serve_requests.h"

void SetBrokerRequest(ServeGame& game, const RequestFields& fields, JsonWriter& w) {
  BrokerScheduleModel model(game.session);
  fields.AllowOnly(FormRequestNames(model, {}));
  FillForm(model, fields);
  const ActionResult result = model.Ok();
  if (!result.bDone) throw ProtocolError(result.sMessage);
  BrokerAnswer(w, game.State());
}
