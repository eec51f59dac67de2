/*
 * Answers a web view's request for a page file with what the listener returns for its address. A
 * file becomes a response, its bytes and a finish, in that order; a missing one becomes a single
 * error.
 */
#include "host/appkit/page_files.h"

namespace tolvan::appkit {
namespace {

constexpr Integer OK = 200;
constexpr Integer NO_SUCH_FILE = -1100;

Strong response_for(Id request, const shell::ServedFile& file) {
    const auto headers = make(class_named<"NSMutableDictionary">());
    tell<"setObject:forKey:">(headers, lossy_string(file.content_type), lossy_string("Content-Type"));
    // A newer page set has the same addresses.
    tell<"setObject:forKey:">(headers, lossy_string("no-store"), lossy_string("Cache-Control"));
    return make<"initWithURL:statusCode:HTTPVersion:headerFields:">(
        class_named<"NSHTTPURLResponse">(), send<"URL">(request), OK, lossy_string("HTTP/1.1"), headers);
}

}  // namespace

void serve_task(Id task, shell::HostListener& listener) {
    const Id request = send<"request">(task);
    const auto file = listener.file_requested(address_of(request));
    if (!file) {
        const Id error = send<"errorWithDomain:code:userInfo:">(
            class_named<"NSError">(), lossy_string("NSURLErrorDomain"), NO_SUCH_FILE, nullptr);
        // A failure ends the task, and WebKit raises an exception if anything more is sent to it.
        return tell<"didFailWithError:">(task, error);
    }
    const Id data = send<"dataWithBytes:length:">(class_named<"NSData">(), file->bytes.data(), file->bytes.size());
    // WebKit insists on this order: data before a response, or anything after the finish, raises
    // an exception.
    tell<"didReceiveResponse:">(task, response_for(request, *file));
    tell<"didReceiveData:">(task, data);
    tell<"didFinish">(task);
}

}  // namespace tolvan::appkit
