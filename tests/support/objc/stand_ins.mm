#include "support/objc/stand_ins.h"

#include <unicode/localpointer.h>
#include <unicode/ubrk.h>
#include <unicode/ustring.h>

#include <cstdlib>

#include "base/text.h"

using tolvan::test::Box;
using tolvan::test::frameworks;
using tolvan::test::Pair;
using tolvan::test::Range;

// As on x86_64, where any value but zero is YES.
using BOOL = signed char;

extern "C" {
id class_createInstance(Class, unsigned long extra_bytes);
id object_dispose(id);

// For LeakSanitizer: the runtime loses a few list nodes of its own while it loads classes.
const char* __lsan_default_suppressions() { return "leak:objc_malloc"; }
}

@class NSObject;
static thread_local std::vector<std::vector<NSObject*>> pools;

// Where the frameworks would raise an exception or leak.
static void require(bool condition) {
    if (!condition) std::abort();
}

__attribute__((objc_root_class))
@interface NSObject {
  @public
    Class isa;
    int references;
    std::string* text;
}
+ (id)alloc;
+ (id)withText:(std::string)value;
- (void)release;
@end

@implementation NSObject
+ (id)alloc {
    NSObject* object = class_createInstance(self, 0);
    object->references = 1;
    object->text = new std::string;
    ++frameworks.live_objects;
    return object;
}
+ (id)withText:(std::string)value {
    require(!pools.empty());
    NSObject* object = [self alloc];
    *object->text = value;
    pools.back().push_back(object);
    return object;
}
- (id)init {
    return self;
}
- (id)retain {
    ++references;
    return self;
}
- (id)autorelease {
    require(!pools.empty());
    pools.back().push_back(self);
    return self;
}
- (void)release {
    if (--references > 0) return;
    --frameworks.live_objects;
    delete text;
    object_dispose(self);
}
@end

static std::string text_in(NSObject* object) {
    require(object);
    return *object->text;
}

#define STAND_IN(name) \
    @interface name : NSObject \
    @end \
    @implementation name

STAND_IN(NSAutoreleasePool)
+ (id)new {
    pools.emplace_back();
    return [self alloc];
}
- (void)drain {
    for (NSObject* object : pools.back()) [object release];
    pools.pop_back();
    [self release];
}
@end

STAND_IN(NSString)
+ (id)stringWithUTF8String:(const char*)bytes { return tolvan::is_utf8(bytes) ? [self withText:bytes] : nullptr; }
- (id)initWithBytes:(const char*)bytes length:(unsigned long)length encoding:(unsigned long)encoding {
    require(encoding == 4);
    text->assign(bytes, length);
    if (tolvan::is_utf8(*text)) return self;
    [self release];
    return nullptr;
}
- (const char*)UTF8String { return text->c_str(); }
// ICU's boundaries stand in for CoreFoundation's.
- (Range)rangeOfComposedCharacterSequenceAtIndex:(unsigned long)index {
    UErrorCode status = U_ZERO_ERROR;
    std::u16string units(text->size(), u'\0');
    int32_t length = 0;
    u_strFromUTF8(units.data(), static_cast<int32_t>(units.size()), &length, text->data(),
                  static_cast<int32_t>(text->size()), &status);
    units.resize(length);
    frameworks.measured_lengths.push_back(units.size());
    require(index < units.size());

    const icu::LocalUBreakIteratorPointer characters(ubrk_open(UBRK_CHARACTER, "", units.data(), length, &status));
    require(U_SUCCESS(status));
    const auto at = static_cast<int32_t>(index);
    const auto start = ubrk_isBoundary(characters.getAlias(), at) ? at : ubrk_preceding(characters.getAlias(), at);
    const auto end = ubrk_following(characters.getAlias(), at);
    return {static_cast<unsigned long>(start), static_cast<unsigned long>(end - start)};
}
@end

STAND_IN(NSData)
- (unsigned long)length { return text->size(); }
- (const void*)bytes { return text->data(); }
@end

STAND_IN(NSDictionary)
+ (id)dictionary { return [self withText:"{}"]; }
@end

STAND_IN(NSURL)
+ (id)fileURLWithPath:(id)path { return text_in(path).empty() ? nullptr : [self withText:"file://" + text_in(path)]; }
@end

STAND_IN(NSFileManager)
+ (id)defaultManager { return [self withText:""]; }
- (BOOL)trashItemAtURL:(id)url resultingItemURL:(id*)result error:(id*)error {
    require(!result && !error);
    frameworks.trashed_urls.push_back(text_in(url));
    return frameworks.willing;
}
@end

STAND_IN(NSImageSymbolConfiguration)
+ (id)configurationWithPointSize:(double)size weight:(double)weight {
    return [self withText:"size " + std::to_string(size) + " weight " + std::to_string(weight)];
}
@end

STAND_IN(NSImage)
+ (id)imageWithSystemSymbolName:(id)name accessibilityDescription:(id)description {
    require(!description);
    return text_in(name) == "unknown" ? nullptr : [self withText:text_in(name)];
}
- (id)imageWithSymbolConfiguration:(id)configuration { return [NSImage withText:*text + " " + text_in(configuration)]; }
- (id)TIFFRepresentation { return [NSData withText:*text]; }
@end

STAND_IN(NSBitmapImageRep)
+ (id)imageRepWithData:(id)data { return text_in(data).starts_with("blank") ? nullptr : [self withText:text_in(data)]; }
- (id)representationUsingType:(unsigned long)type properties:(id)properties {
    return [NSData withText:*text + " type " + std::to_string(type) + '\0' + text_in(properties)];
}
@end

STAND_IN(SMAppService)
+ (id)mainAppService { return [self withText:""]; }
- (long)status { return frameworks.login_item_status; }
- (BOOL)registerAndReturnError:(id*)error {
    require(!error);
    if (frameworks.willing) frameworks.login_item_status = 1;
    return frameworks.willing;
}
- (BOOL)unregisterAndReturnError:(id*)error {
    require(!error);
    if (frameworks.willing) frameworks.login_item_status = 0;
    return frameworks.willing;
}
@end

// No framework's: one method for each way that a value can travel.
STAND_IN(Probe)
- (Pair)sizeOf:(Box)box { return box.size; }
- (Box)box:(Box)box movedBy:(Pair)step times:(long)count backwards:(BOOL)backwards {
    const auto factor = static_cast<double>(backwards ? -count : count);
    return {{box.origin.x + step.x * factor, box.origin.y + step.y * factor}, box.size};
}
- (BOOL)lowByteOf:(unsigned long)value { return static_cast<BOOL>(value); }
@end
