// Writing a canvas as a PNG file: encoded into a temporary file beside the target and renamed over
// it only when every byte has been written, so a full disk or an unwritable folder never leaves a
// half-written picture.

#include <cairo.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>

#include "ui/canvas.h"

namespace tombax::ui {
namespace {

// The reason of the last failed system call, kept where the write stream found it.
struct OutputFile {
  int fd;
  int error = 0;
};

cairo_status_t WriteAll(void* closure, const unsigned char* data, unsigned int length) {
  auto* file = static_cast<OutputFile*>(closure);
  while (length > 0) {
    const ssize_t written = ::write(file->fd, data, length);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      file->error = written < 0 ? errno : ENOSPC;
      return CAIRO_STATUS_WRITE_ERROR;
    }
    data += written;
    length -= static_cast<unsigned int>(written);
  }
  return CAIRO_STATUS_SUCCESS;
}

[[noreturn]] void Fail(const std::string& path, const std::string& reason) {
  throw std::runtime_error("cannot write the picture file " + path + ": " + reason);
}

// A name beside the target that no other save of this program uses at the same time.
std::string TemporaryName(const std::string& path) {
  static unsigned serial = 0;
  return path + ".part-" + std::to_string(::getpid()) + "-" + std::to_string(serial++);
}

}  // namespace

void TCanvas::SaveToPng(const std::string& path) const {
  const std::string temporary = TemporaryName(path);
  // Created with the usual permissions of a new file (the umask applies), never over another.
  OutputFile file{::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666)};
  if (file.fd < 0) Fail(path, std::strerror(errno));
  const cairo_status_t status = cairo_surface_write_to_png_stream(surface_, WriteAll, &file);
  const bool closed = ::close(file.fd) == 0;
  if (!closed && file.error == 0) file.error = errno;
  if (status == CAIRO_STATUS_SUCCESS && closed && std::rename(temporary.c_str(), path.c_str()) == 0) {
    return;
  }
  if (file.error == 0) file.error = errno;
  std::remove(temporary.c_str());
  if (status != CAIRO_STATUS_SUCCESS && status != CAIRO_STATUS_WRITE_ERROR) {
    Fail(path, cairo_status_to_string(status));
  }
  Fail(path, std::strerror(file.error));
}

}  // namespace tombax::ui
