/*
 * Draws a frame into an sRGB texture of its own and then copies that to the window. The scene
 * buffer holds depth and stencil, and with multisampling its own colour samples; the overlay
 * buffer holds the bare picture. A frame goes through BindForScene, Clear, the scene,
 * BindForOverlay and the overlay, and only after that does the picture hold everything that
 * CopyToWindow and Read take from it.
 */
#include "platform/render/internal/frame_target.h"

#include "platform/render/internal/gpu_texture.h"
#include "platform/render/internal/program.h"

namespace {

// Attaches to whichever framebuffer is bound, so the caller binds its own first. The returned
// object must be kept as long as the framebuffer is used.
GlObject AttachRenderbuffer(GLenum attachment, GLenum format, IVec2 size) {
  GlObject buffer(GlObject::Kind::Renderbuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, Quality::Get().samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  return buffer;
}

// Asks about the framebuffer that is bound, which has to be the window's: GL_BACK names nothing in
// one of our own.
bool WindowEncodesSrgb() {
  GLint encoding = GL_LINEAR;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, GL_BACK, GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING, &encoding);
  return encoding == GL_SRGB;
}

}  // namespace

FrameTarget::FrameTarget(IVec2 targetSize) : size(targetSize) {
  glBindTexture(GL_TEXTURE_2D, picture);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_SRGB8_ALPHA8, size.x, size.y);
  glBindFramebuffer(GL_FRAMEBUFFER, overlayBuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);

  glBindFramebuffer(GL_FRAMEBUFFER, sceneBuffer);
  depthAndStencil = AttachRenderbuffer(GL_DEPTH_STENCIL_ATTACHMENT, GL_DEPTH24_STENCIL8, size);
  if (Quality::Get().samples > 0) {
    samples = AttachRenderbuffer(GL_COLOR_ATTACHMENT0, GL_SRGB8_ALPHA8, size);
  } else {
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, picture, 0);
  }
}

void FrameTarget::BindForScene() const { glBindFramebuffer(GL_FRAMEBUFFER, sceneBuffer); }

void FrameTarget::Clear(Color background) {
  const Vec4 linear = background.Linear();
  // Clearing obeys the colour and depth masks and the scissor, so what the last pass left must be
  // undone first.
  Painter::ResetState();
  glClearColor(linear.x, linear.y, linear.z, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void FrameTarget::BindForOverlay() const {
  Painter::ResetState();
  glBindFramebuffer(GL_FRAMEBUFFER, overlayBuffer);
  // Without samples the scene was drawn into the picture itself, and there is nothing to resolve.
  if (!samples) return;
  // Only the read side moves to the scene; the overlay buffer stays bound for drawing, so the blit
  // resolves into the picture and later draws land there too.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, sceneBuffer);
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

void FrameTarget::CopyToWindow(Painter& painter, IVec2 windowSize) const {
  // One triangle that reaches to 3 covers the whole square from -1 to 1, with no seam across the
  // middle.
  static const MeshPtr triangle =
      Mesh::From({.positions = {{-1, -1, 0}, {-1, 3, 0}, {3, -1, 0}}, .submeshes = {{.indices = {0, 1, 2}}}});
  const MaterialPtr copy =
      Material::On(Shader::Find("Internal/Present"), {.depthTest = DepthTest::Always, .writesDepth = false});
  if (!copy->GetShader()) return;

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  copy->Set("_Encode", WindowEncodesSrgb() ? 0.0f : 1.0f);
  painter.BeginPass(View::Flat({{-1, -1}, {1, 1}}), windowSize);
  painter.Use(*copy);
  // Use binds the material's own textures, so the picture must be bound after it.
  glActiveTexture(GL_TEXTURE0 + Program::FirstPropertyUnit);
  glBindTexture(GL_TEXTURE_2D, picture);
  SetSampling(GL_TEXTURE_2D, {.smooth = windowSize != size, .mipmaps = false});
  painter.Paint(*triangle, {0, 3});
}

Bitmap FrameTarget::Read() const {
  Bitmap bitmap(size);
  glBindFramebuffer(GL_FRAMEBUFFER, overlayBuffer);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  for (Color32& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}
