// Program entry: initialise the form unit, create the main window and run the event loop.

#include "designer/form1.h"
#include "designer/unit.h"
#include "gtk/gtk_backend.h"
#include "ui/application.h"

int main(int argc, char** argv) {
  tombax::gtk::GtkBackend backend(argc, argv);
  tombax::designer::InitializeUnit();
  tombax::ui::TApplication& app = tombax::ui::Application;
  app.Initialize();
  app.SetBackend(&backend);
  app.CreateForm(tombax::designer::Form1);
  app.Run();
  return 0;
}
